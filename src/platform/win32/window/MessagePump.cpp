// Dialog keys, translation and dispatch of window messages.
#include "platform/win32/window/MessagePump.h"

namespace quillmere::platform {

// IsDialogMessageW sees each message first; what it handles it has already dispatched, so a second
// dispatch would process it twice.
void DispatchWithDialogKeys(HWND window, MSG& message) {
  if (window != nullptr && ::IsDialogMessageW(window, &message)) return;
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

void DispatchWaitingMessages(HWND window) {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      // Looping on would fetch the reposted WM_QUIT again and never end.
      return;
    }
    DispatchWithDialogKeys(window, message);
  }
}

}  // namespace quillmere::platform
