// A collator's own order for printable ASCII, read off once into a table of ranks, and the
// first primary weight of other characters, looked up once each, so that most comparisons of
// paths are decided without building their sort keys.
#pragma once

#include <unicode/ucol.h>
#include <unicode/uniset.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::platform {

class AsciiCollation {
 public:
  static constexpr char16_t kFirst = 0x20;  // space
  static constexpr char16_t kLast = 0x7E;   // tilde
  static constexpr std::size_t kCount = kLast - kFirst + 1;

  // One rank per printable ASCII character, ordered as the collator orders them.
  using Ranks = std::array<std::uint8_t, kCount>;

  // The table for collator (which must outlive it), or nothing when the collator treats some
  // printable ASCII character in a way that one rank per character cannot follow (contractions such
  // as Danish "aa", expansions, ignorable characters, numeric order, shifted punctuation).
  static std::optional<AsciiCollation> For(const UCollator* collator);

  // -1, 0 or 1 exactly as the collator's sort keys of the two texts' case foldings compare,
  // or kUndecided when the answer depends on characters outside printable ASCII and only the
  // keys can give it. Letter case does not count: 'A' and 'a' share a rank.
  int Compare(std::u16string_view x, std::u16string_view y) const;

 private:
  AsciiCollation(const UCollator* collator, const Ranks& ranks, icu::UnicodeSet joiners);
  int Rank(char16_t unit) const { return ranks_[unit - kFirst]; }
  // The first difference at i, where one unit is not printable ASCII: decided when the two
  // characters there are elements of their own whose first primary weights differ.
  int CompareFirstPrimaries(std::u16string_view x, std::u16string_view y, std::size_t i) const;
  // The top 16 bits of the primary weight of unit's first collation element; 0 when it has
  // none, is a surrogate, or the collator reorders scripts (its elements then do not show
  // the order of its keys).
  std::uint32_t FirstPrimary(char16_t unit) const;
  // Whether text[i] begins a collation element of its own: nothing there can join the unit
  // before it (through a contraction, a prefix rule or a combining mark).
  bool StartsElementAt(std::u16string_view text, std::size_t i) const {
    if (i == 0 || i >= text.size()) return true;
    // No contraction joins two printable ASCII characters (the table is refused otherwise).
    if (IsPrintable(text[i]) && IsPrintable(text[i - 1])) return true;
    return !IsJoinerOrMark(text[i]);
  }
  bool IsJoinerOrMark(char16_t unit) const;
  static bool IsPrintable(char16_t unit) { return unit >= kFirst && unit <= kLast; }

  Ranks ranks_;
  // The characters that some contraction or prefix rule of the collator joins to the one
  // before them.
  icu::UnicodeSet joiners_;
  // Null when the collator reorders scripts.
  const UCollator* collator_;
  // FirstPrimary of each unit, looked up the first time it is asked for.
  mutable std::vector<std::uint32_t> firstPrimaries_;
};

}  // namespace quillmere::platform
