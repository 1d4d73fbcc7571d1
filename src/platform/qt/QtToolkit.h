// The window toolkit of the Linux build: the main window on Qt Widgets, its message boxes,
// the yield to pending events, and the way the window unloads.
#pragma once

#include <QElapsedTimer>

#include <optional>

#include "platform/Toolkit.h"
#include "platform/qt/InstanceLock.h"
#include "platform/qt/MainWindow.h"

namespace quillmere::platform {

class QtToolkit : public Toolkit {
 public:
  // Builds the window, hidden; a QApplication must exist.
  QtToolkit();

  // From now on the window's own events go to form: the close box, the system menu, a close
  // from code and the end of the user's session ask its QueryUnload. Whenever an unload goes
  // ahead, Terminate is raised at once (a run within a yield then stops there).
  void Attach(FormEvents& form);
  // Shows the window in the middle of the screen and raises Activate once, when the event
  // loop next runs: the window is then the program's only one, so its active one, whether
  // or not the desktop has given it the keyboard yet. Later activations (after a message
  // box, or back from another program) raise nothing.
  void Show();
  // True once the window has unloaded; the event loop has been told to end.
  bool Unloaded() const { return unloaded_; }
  // The end of the user's session (the session manager's commitDataRequest, or aboutToQuit):
  // asks QueryUnload(SessionEnding) and, unless the form refuses, unloads at once, since the
  // session manager may end the process right after asking. False when the form refused.
  bool EndSession();
  // Raises the form's Terminate, the first time only.
  void Terminate();

  MainWindow& Window() { return window_; }

  FormControls& Controls() override { return window_.Controls(); }
  void SetTitle(std::u16string_view title) override;
  void ShowMessage(std::u16string_view prompt, MessageIcon icon,
                   std::u16string_view title) override;
  // Processes the pending events, at most once every few milliseconds: the walk yields once
  // per file, and a pass of the event loop costs far more than a file.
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
  bool KeepOpenOnClose(bool fromWindowSystem);
  bool Refused(UnloadReason reason);
  // The window has unloaded: the form is told, and the event loop ends once control returns
  // to it; closing the window is then accepted without asking.
  void Unloading();
  void CloseWindow();

  MainWindow window_;
  FormEvents* form_ = nullptr;
  QElapsedTimer sinceEvents_;
  std::optional<InstanceLock> instanceLock_;
  bool unloaded_ = false;
  bool terminated_ = false;
};

}  // namespace quillmere::platform
