// What every line the program writes must be: well-formed UTF-16 that holds no control
// character or Unicode line break (a line's own TABs aside), so that no text can break it or
// forge another.
#pragma once

#include <algorithm>
#include <string_view>

namespace quillmere::test {

// Every surrogate is half of a pair.
inline bool IsWellFormedUtf16(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
    const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
    if (low) return false;
    if (high) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

// A C0 or C1 control (TAB and NEL included), DEL, or the line or paragraph separator, at which
// tools that split lines by Unicode rules end a line.
inline bool HoldsControl(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
  });
}

}  // namespace quillmere::test
