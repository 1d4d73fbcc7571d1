// Text between the core's UTF-16 strings and the wide strings of the Windows API; wchar_t is
// UTF-16 on Windows, so both directions copy unit for unit.
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

inline std::wstring Wide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

inline std::u16string FromWide(std::wstring_view text) {
  return {text.begin(), text.end()};
}

// The same units seen as wide characters, without a copy, for a call that takes a length.
inline const wchar_t* WideOf(std::u16string_view text) {
  return reinterpret_cast<const wchar_t*>(text.data());
}

}  // namespace quillmere::platform
