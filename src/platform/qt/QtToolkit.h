// The window toolkit of the Linux build: the main window on Qt Widgets, its message boxes,
// the yield to pending events, and the way the window unloads.
#pragma once

#include <optional>

#include "platform/Toolkit.h"
#include "platform/common/WindowLifecycle.h"
#include "platform/common/YieldThrottle.h"
#include "platform/qt/InstanceLock.h"
#include "platform/qt/MainWindow.h"

namespace quillmere::platform {

class QtToolkit : public Toolkit, private LifecycleWindow {
 public:
  // Builds the window, hidden; a QApplication must exist.
  QtToolkit();

  // From now on the window's own events go to form: the close box, the system menu, a close
  // from code and the end of the user's session ask its QueryUnload. Whenever an unload goes
  // ahead, Terminate is raised at once (a run within a yield then stops there).
  void Attach(FormEvents& form);
  // The window's life: Start shows the window in the middle of the screen, and Activate is
  // raised once, when the event loop next runs: the window is then the program's only one, so
  // its active one, whether or not the desktop has given it the keyboard yet. Later
  // activations (after a message box, or back from another program) raise nothing. Once the
  // window has unloaded, the event loop has been told to end.
  WindowLifecycle& Lifecycle() { return lifecycle_; }
  // The end of the user's session (the session manager's commitDataRequest, or aboutToQuit):
  // asks QueryUnload(SessionEnding) and, unless the form refuses, unloads at once, since the
  // session manager may end the process right after asking. False when the form refused.
  bool EndSession();

  MainWindow& Window() { return window_; }

  FormControls& Controls() override { return window_.Controls(); }
  void SetTitle(std::u16string_view title) override;
  void ShowMessage(std::u16string_view prompt, MessageIcon icon,
                   std::u16string_view title) override;
  // Processes the pending events when the throttle lets it.
  void DoEvents() override;
  // Asks QueryUnload(Program); unless the form refuses, closes the window and ends the event
  // loop once control returns to it. Nothing is destroyed: the handler that called this,
  // maybe from within a DoEvents, unwinds first. Message boxes no longer show after it.
  void Unload() override;
  std::u16string ProgramFolder() const override;
  // The first call takes the lock, held for the toolkit's life.
  bool PreviousInstanceRunning() override;
  double TwipsToPixelsX(double twips) const override;

 private:
  void ShowWindow() override;
  // Closing the window is accepted without asking once it has unloaded.
  void HideWindow() override;
  void EndEventLoop() override;
  // Only the window system's close is the user's own close box; a close from code, Qt's own
  // when the application quits included, goes ahead unless the form refuses it too.
  bool KeepOpenOnClose(bool fromWindowSystem);

  MainWindow window_;
  WindowLifecycle lifecycle_{*this};
  YieldThrottle throttle_;
  std::optional<InstanceLock> instanceLock_;
};

}  // namespace quillmere::platform
