// The running program on Linux: its folder from /proc/self/exe, its arguments from argv,
// and its standard streams.
#include "platform/Process.h"

#include <unistd.h>

#include <cerrno>

#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

constexpr std::size_t kFirstPathSize = 256;

// The target of /proc/self/exe; empty when it cannot be read.
std::string ExecutablePath() {
  std::string path(kFirstPathSize, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length == -1) {
      SaveError(errno);
      return {};
    }
    // readlink cuts the name short without saying so: a full buffer may mean a longer name.
    if (static_cast<std::size_t>(length) < path.size()) {
      SaveError(0);
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::u16string ExecutableFolder() {
  const std::string path = ExecutablePath();
  return FromUtf8(path.substr(0, path.rfind('/')));
}

std::vector<std::u16string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(FromUtf8(argv[i]));
  SaveError(0);
  return arguments;
}

bool OperatingSystemSupported() {
  SaveError(0);
  return true;
}

}  // namespace quillmere::platform
