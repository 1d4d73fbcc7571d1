// What makes two names the same name, on every build alike: they are equal after Unicode
// simple case folding, character by character (no width, kana, compatibility or ignorable
// character folding, no normalisation), so "K" and the Kelvin sign are one name, "Straße"
// and "STRASSE" are two.
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

// The simple case folding of one code point (itself when it has none).
char32_t FoldCodePoint(char32_t c);

// text folded code point by code point into folded; a lone surrogate stays as it is.
void FoldCase(std::u16string_view text, std::u16string& folded);

// Negative, zero or positive as the folded forms of x and y compare by their code units:
// zero exactly when x and y are the same name. Allocates nothing.
int CompareFolded(std::u16string_view x, std::u16string_view y);

// Whether x and y are the same name. Folding keeps every character in its plane, so the same
// name has the same number of code units, which rules out most pairs at once.
inline bool SameName(std::u16string_view x, std::u16string_view y) {
  return x.size() == y.size() && CompareFolded(x, y) == 0;
}

}  // namespace quillmere::platform
