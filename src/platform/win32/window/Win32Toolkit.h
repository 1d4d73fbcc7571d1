// The toolkit of the Windows build: the main window with its Win32 controls, message boxes,
// the yield to the message queue, and the program's life from Load to Terminate.
#pragma once

#include <windows.h>

#include "platform/Toolkit.h"
#include "platform/common/YieldThrottle.h"
#include "platform/win32/window/MainWindow.h"
#include "platform/win32/window/SingleInstance.h"

namespace quillmere::platform {

class Win32Toolkit : public Toolkit {
 public:
  // Makes the main window, hidden; see Created.
  Win32Toolkit();
  bool Created() const { return created_; }
  HWND WindowHandle() const { return window_.Handle(); }

  FormControls& Controls() override { return window_.Controls(); }
  void SetTitle(std::u16string_view title) override;
  void ShowMessage(std::u16string_view prompt, MessageIcon icon,
                   std::u16string_view title) override;
  // Cheap enough to call once per file: the queue is looked at only when the throttle lets
  // it.
  void DoEvents() override;
  // Asks QueryUnload; the window goes once the event being handled has returned.
  void Unload() override;
  std::u16string ProgramFolder() const override;
  bool PreviousInstanceRunning() override;
  double TwipsToPixelsX(double twips) const override;

  // Raises Load and, if the form lets the program go on, shows the window, which raises
  // Activate. False when the program ends at once: Terminate has been raised.
  bool Start(FormEvents& form);
  // Dispatches the window's messages until it has been unloaded and destroyed, raises
  // Terminate unless the unload already has, and returns the program's exit code.
  int RunMessageLoop();

 private:
  MainWindow window_;
  SingleInstance instance_;
  bool created_ = false;
  YieldThrottle throttle_;
};

}  // namespace quillmere::platform
