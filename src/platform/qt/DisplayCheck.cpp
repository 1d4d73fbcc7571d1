// The display check: the variables and the argument Qt itself would look at to find a display.
#include "platform/qt/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quillmere::platform {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Qt takes "-platform NAME", with one dash or two.
bool PlatformArgument(int argc, char** argv) {
  return std::any_of(argv + std::min(argc, 1), argv + argc, [](const char* argument) {
    return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
  });
}

}  // namespace

const char kNoDisplayMessage[] =
    "quillmere: no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
    "  Over ssh, connect with \"ssh -X\" to show the window on your own screen.\n"
    "  On a machine with no screen, show it on Qt's VNC platform and connect a VNC viewer to\n"
    "  port 5900 of this machine (it asks no password: reach it through an ssh tunnel,\n"
    "  \"ssh -L 5900:localhost:5900\"):\n"
    "    QT_QPA_PLATFORM=vnc:port=5900 quillmere\n"
    "  scripts/run.sh does this by itself. To compare one pair of folders without a window:\n"
    "    quillmere-compare FIRST SECOND\n";

bool DisplayAvailable(int argc, char** argv) {
  return IsSet("QT_QPA_PLATFORM") || PlatformArgument(argc, argv) || IsSet("DISPLAY") ||
         IsSet("WAYLAND_DISPLAY");
}

}  // namespace quillmere::platform
