// A collator's own order for printable ASCII, read off once into a table of ranks, so that the
// common case of ASCII text compares without running the collator.
#pragma once

#include <unicode/ucol.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmere::platform {

class AsciiCollation {
 public:
  static constexpr char16_t kFirst = 0x20;  // space
  static constexpr char16_t kLast = 0x7E;   // tilde
  static constexpr std::size_t kCount = kLast - kFirst + 1;
  static constexpr int kUndecided = 2;

  // One rank per printable ASCII character, ordered as the collator orders them.
  using Ranks = std::array<std::uint8_t, kCount>;

  // The table for collator, or nothing when the collator treats some printable ASCII character
  // in a way that one rank per character cannot follow (contractions such as Danish "aa",
  // expansions, ignorable characters, numeric order, shifted punctuation).
  static std::optional<AsciiCollation> For(const UCollator* collator);

  // -1, 0 or 1 exactly as the collator would answer, or kUndecided when the answer depends on
  // characters outside printable ASCII and only the collator can give it.
  int Compare(std::u16string_view x, std::u16string_view y) const;

 private:
  explicit AsciiCollation(const Ranks& ranks) : ranks_(ranks) {}
  int Rank(char16_t unit) const { return ranks_[unit - kFirst]; }

  Ranks ranks_;
};

}  // namespace quillmere::platform
