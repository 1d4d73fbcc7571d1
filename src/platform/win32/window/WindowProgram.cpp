// The window program of the Windows build: the Win32 toolkit runs the form from Load to
// Terminate.
#include "platform/WindowProgram.h"

#include "platform/win32/window/Win32Toolkit.h"

namespace quillmere::platform {

namespace {

constexpr int kNoWindowExitCode = 1;

}  // namespace

int RunWindowProgram(int, char**, const FormFactory& createForm) {
  Win32Toolkit toolkit;
  if (!toolkit.Created()) return kNoWindowExitCode;
  const std::unique_ptr<FormEvents> form = createForm(toolkit);
  if (!toolkit.Start(*form)) return 0;
  return toolkit.RunMessageLoop();
}

}  // namespace quillmere::platform
