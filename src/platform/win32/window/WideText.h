// Text between the core's UTF-16 strings and the wide strings of user32; wchar_t is UTF-16 on
// Windows, so both directions copy unit for unit.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quillmere::platform {

inline std::wstring Wide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

inline std::u16string FromWide(std::wstring_view text) {
  return {text.begin(), text.end()};
}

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
