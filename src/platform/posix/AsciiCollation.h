// A collator's own order for printable ASCII, read off once into a table of ranks, so that most
// comparisons of paths are decided without building their sort keys.
#pragma once

#include <unicode/ucol.h>
#include <unicode/uniset.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Locale.h"

namespace quillmere::platform {

class AsciiCollation {
 public:
  static constexpr char16_t kFirst = 0x20;  // space
  static constexpr char16_t kLast = 0x7E;   // tilde
  static constexpr std::size_t kCount = kLast - kFirst + 1;

  // One rank per printable ASCII character, ordered as the collator orders their foldings.
  using Ranks = std::array<std::uint8_t, kCount>;
  // A mark for each two printable ASCII characters, the first before the second, letter case
  // left out as the keys leave it out.
  using Pairs = std::bitset<kCount * kCount>;
  static constexpr std::size_t PairIndex(char16_t first, char16_t second) {
    return (Lower(first) - kFirst) * kCount + (Lower(second) - kFirst);
  }
  static constexpr char16_t Lower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
  }

  // The table for collator, or nothing when the collator treats some printable ASCII character
  // in a way that one rank per character cannot follow (expansions, ignorable characters,
  // numeric order, shifted punctuation). Contractions of printable ASCII (Danish "aa", Czech
  // "ch") leave every comparison that meets them to the keys.
  static std::optional<AsciiCollation> For(const UCollator* collator);

  static constexpr bool IsPrintable(char16_t unit) { return unit >= kFirst && unit <= kLast; }

  // -1, 0 or 1 exactly as the collator's sort keys of the two texts' case foldings compare,
  // or kUndecided where a character outside printable ASCII stands at the first difference,
  // next to it, or in the rest of a text that the other begins: only the keys can tell there.
  // Letter case does not count: 'A' and 'a' share a rank.
  int Compare(std::u16string_view x, std::u16string_view y) const;

  // Whether no contraction joins two units side by side in text, which is printable ASCII.
  bool JoinsNothing(std::u16string_view text) const;
  // Whether some contraction joins two printable ASCII units side by side.
  bool JoinsAnyPair() const { return joinsAnyPair_; }
  // Every character of the collator's contractions and prefix rules: around them, a character
  // may weigh otherwise than alone.
  const icu::UnicodeSet& ContractionCharacters() const { return joined_; }

 private:
  AsciiCollation(const Ranks& ranks, icu::UnicodeSet joined, const Pairs& joinedPairs)
      : ranks_(ranks),
        joined_(std::move(joined)),
        joinedPairs_(joinedPairs),
        joinsAnyPair_(joinedPairs.any()) {}

  int Rank(char16_t unit) const { return ranks_[unit - kFirst]; }
  // Whether text[i] surely begins a collation element that nothing before it joins: where it
  // and the unit before are printable ASCII that no contraction holds side by side.
  bool StartsElementAt(std::u16string_view text, std::size_t i) const {
    if (i == 0 || i >= text.size()) return true;
    return IsPrintable(text[i]) && IsPrintable(text[i - 1]) && !Joined(text[i - 1], text[i]);
  }
  // Whether some contraction holds first and second, two printable ASCII characters, side by
  // side.
  bool Joined(char16_t first, char16_t second) const {
    return joinedPairs_.test(PairIndex(first, second));
  }

  Ranks ranks_;
  icu::UnicodeSet joined_;
  // Printable ASCII characters that some contraction holds side by side.
  Pairs joinedPairs_;
  bool joinsAnyPair_;
};

}  // namespace quillmere::platform
