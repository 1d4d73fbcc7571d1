// The window program on Qt: the application, the window and its object, and the event loop
// between Load and Terminate; without a display, a word on what to do instead.
#include "platform/WindowProgram.h"

#include <QApplication>

#include <cstdio>

#include "platform/qt/DisplayCheck.h"
#include "platform/qt/QtToolkit.h"

namespace quillmere::platform {

int RunWindowProgram(int argc, char** argv, const FormFactory& createForm) {
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(kNoDisplayMessage, stderr);
    return kNoDisplayExitCode;
  }
  QApplication application(argc, argv);
  // The program ends when its window unloads, not when its last window closes: a message
  // box shown after that would otherwise end it.
  QApplication::setQuitOnLastWindowClosed(false);
  QtToolkit toolkit;
  const std::unique_ptr<FormEvents> form = createForm(toolkit);
  toolkit.Attach(*form);
  const int exitCode = toolkit.Lifecycle().Start() ? QApplication::exec() : 0;
  toolkit.Lifecycle().Ended();
  return exitCode;
}

}  // namespace quillmere::platform
