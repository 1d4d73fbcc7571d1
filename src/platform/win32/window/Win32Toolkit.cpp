// The Win32 toolkit: the seam's operations over the main window and the message queue.
#include "platform/win32/window/Win32Toolkit.h"

#include <commctrl.h>

#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/win32/window/MessagePump.h"
#include "platform/win32/window/WideText.h"

namespace quillmere::platform {

namespace {

// In the session's own namespace: each user who is logged on may run a copy.
constexpr wchar_t kInstanceMutexName[] = L"Local\\OrwendQuillmereRunning";

// Loads comctl32, which the manifest's common controls 6 need before any window is made, and
// registers the tooltip class.
void InitialiseCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_TAB_CLASSES;
  ::InitCommonControlsEx(&controls);
}

}  // namespace

Win32Toolkit::Win32Toolkit() : instance_(kInstanceMutexName), throttle_(SystemClock()) {
  InitialiseCommonControls();
  created_ = window_.Create();
}

void Win32Toolkit::SetTitle(std::u16string_view title) {
  SetWindowTextTo(window_.Handle(), title);
}

void Win32Toolkit::ShowMessage(std::u16string_view prompt, MessageIcon icon,
                               std::u16string_view title) {
  // A hidden window (at Load) makes a poor owner: the box would have no taskbar button.
  const HWND owner = ::IsWindowVisible(window_.Handle()) ? window_.Handle() : nullptr;
  const UINT iconStyle = icon == MessageIcon::Information ? MB_ICONINFORMATION : 0;
  ::MessageBoxW(owner, Wide(prompt).c_str(), Wide(title).c_str(), MB_OK | iconStyle);
}

void Win32Toolkit::DoEvents() {
  if (throttle_.Due()) DispatchWaitingMessages(window_.Handle());
}

void Win32Toolkit::Unload() {
  window_.Lifecycle().Unload(UnloadReason::Program);
}

std::u16string Win32Toolkit::ProgramFolder() const {
  return ExecutableFolder();
}

bool Win32Toolkit::PreviousInstanceRunning() {
  return instance_.OtherCopyRunning();
}

double Win32Toolkit::TwipsToPixelsX(double twips) const {
  return twips * window_.ScreenResolution().x / layout::kTwipsPerInch;
}

bool Win32Toolkit::Start(FormEvents& form) {
  window_.Lifecycle().Attach(form);
  return window_.Lifecycle().Start();
}

int Win32Toolkit::RunMessageLoop() {
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchWithDialogKeys(window_.Handle(), message);
    // No handler of the form is running here, so nothing that still needs the window is on
    // the stack.
    if (window_.Lifecycle().Unloaded() && window_.Handle() != nullptr) window_.Destroy();
  }
  window_.Lifecycle().Ended();
  return static_cast<int>(message.wParam);
}

}  // namespace quillmere::platform
