// The text of user32's windows as the core's UTF-16 strings.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/WideText.h"

namespace quillmere::platform {

// The caption or text of a window of this process.
inline std::u16string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return FromWide(text);
}

inline void SetWindowTextTo(HWND window, std::u16string_view text) {
  ::SetWindowTextW(window, Wide(text).c_str());
}

}  // namespace quillmere::platform
