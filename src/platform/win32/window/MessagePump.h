// Handing window messages on: the keys of dialog navigation (Tab, the arrows on a scroll bar,
// Enter on a button) first, then the usual translation and dispatch. The program's message
// loop and the yield of a long run both go through here.
#pragma once

#include <windows.h>

namespace quillmere::platform {

void DispatchWithDialogKeys(HWND window, MSG& message);

// Dispatches the messages waiting in the queue and returns when it is empty. WM_QUIT is left
// for the message loop: it is posted again.
void DispatchWaitingMessages(HWND window);

}  // namespace quillmere::platform
