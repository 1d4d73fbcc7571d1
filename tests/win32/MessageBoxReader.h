// Message boxes as another thread or program sees them: found by their title, read, and
// dismissed with their OK button.
#pragma once

#include <windows.h>

#include <string>

namespace quillmere::platform {

struct SeenMessageBox {
  bool found = false;
  std::u16string prompt;
  bool showsIcon = false;
  HWND owner = nullptr;
  DWORD process = 0;
};

// Waits for a message box titled title (at most about ten seconds), reads it, presses OK and
// waits for it to go.
SeenMessageBox DismissMessageBox(const std::wstring& title);

}  // namespace quillmere::platform
