// A collator's own order for printable ASCII, read off once into a table of ranks, and the
// primary weights of other characters (ElementWeights), so that most comparisons of paths are
// decided without building their sort keys.
#pragma once

#include <unicode/ucol.h>
#include <unicode/uniset.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Locale.h"
#include "platform/PathPieces.h"
#include "platform/posix/ElementWeights.h"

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

  // The table for collator (which must outlive it), or nothing when the collator treats some
  // printable ASCII character in a way that one rank per character cannot follow (expansions,
  // ignorable characters, numeric order, shifted punctuation). Contractions of printable ASCII
  // (Danish "aa", Czech "ch") leave every comparison that meets them to the keys.
  static std::optional<AsciiCollation> For(const UCollator* collator);

  static constexpr bool IsPrintable(char16_t unit) { return unit >= kFirst && unit <= kLast; }

  // -1, 0 or 1 exactly as the collator's sort keys of the two texts' case foldings compare,
  // or kUndecided when the answer depends on characters outside printable ASCII and only the
  // keys can give it. Letter case does not count: 'A' and 'a' share a rank.
  int Compare(std::u16string_view x, std::u16string_view y) const;
  // The same for two paths in pieces, as their whole texts compare.
  int Compare(const PathPieces& x, const PathPieces& y) const;

  // Appends to weights the primary weight of each unit of text, where each is a collation
  // element of its own with a single primary weight of 16 bits, and true; false where some
  // unit is not, weights then holding any part of them. Letter case of printable ASCII does
  // not count; text must be folded where it holds anything else.
  bool AppendSimpleWeights(std::u16string_view text, std::u16string& weights) const;
  // The simple primary weight of unit standing alone, 0 for none.
  char16_t SimpleWeight(char16_t unit) const;
  // Whether no contraction joins two units side by side in text, which is printable ASCII.
  bool JoinsNothing(std::u16string_view text) const;
  // Whether some contraction joins two printable ASCII units side by side.
  bool JoinsAnyPair() const { return joinsAnyPair_; }
  // Every character of the collator's contractions and prefix rules: around them, a character
  // may weigh otherwise than alone.
  const icu::UnicodeSet& ContractionCharacters() const { return joined_; }

 private:
  AsciiCollation(const UCollator* collator, const Ranks& ranks, icu::UnicodeSet joined,
                 icu::UnicodeSet joiners, const Pairs& joinedPairs)
      : ranks_(ranks),
        joined_(std::move(joined)),
        joinedPairs_(joinedPairs),
        joinsAnyPair_(joinedPairs.any()),
        elements_(collator, std::move(joiners)),
        weights_(SimpleWeightsOf(elements_)) {}
  // Each printable ASCII character's simple primary weight, that of its folding; 0 for none.
  using Weights = std::array<char16_t, kCount>;
  static Weights SimpleWeightsOf(const ElementWeights& elements);

  int Rank(char16_t unit) const { return ranks_[unit - kFirst]; }
  // Whether text[i] begins a collation element that nothing before it joins.
  bool StartsElementAt(std::u16string_view text, std::size_t i) const {
    if (i == 0 || i >= text.size()) return true;
    if (IsPrintable(text[i]) && IsPrintable(text[i - 1])) return !Joined(text[i - 1], text[i]);
    return elements_.StartsElementAt(text, i);
  }
  // Whether some contraction holds first and second, two printable ASCII characters, side by
  // side.
  bool Joined(char16_t first, char16_t second) const {
    return joinedPairs_.test(PairIndex(first, second));
  }
  // Where x and y first differ outside printable ASCII, at i: what came before weighs the same
  // on both sides at the levels the keys hold, so the first primary weights that differ
  // decide, element by element.
  int CompareElementsFrom(std::u16string_view x, std::u16string_view y, std::size_t i) const;

  // Pieces are read as they are where printable ASCII decides; anything else is looked at in
  // the whole texts, put together in scratch.
  bool StartsElementAt(const PathPieces& text, std::size_t i) const {
    if (i == 0 || i >= text.size()) return true;
    if (IsPrintable(text[i]) && IsPrintable(text[i - 1])) return !Joined(text[i - 1], text[i]);
    return StartsElementAt(std::u16string_view(Whole(text, xWhole_)), i);
  }
  int CompareElementsFrom(const PathPieces& x, const PathPieces& y, std::size_t i) const;
  static const std::u16string& Whole(const PathPieces& text, std::u16string& scratch);
  // The comparison once x and y are known to share their first shared units.
  template <class Text>
  int CompareFrom(const Text& x, const Text& y, std::size_t shared) const;

  Ranks ranks_;
  icu::UnicodeSet joined_;
  // Printable ASCII characters that some contraction holds side by side.
  Pairs joinedPairs_;
  bool joinsAnyPair_;
  ElementWeights elements_;
  Weights weights_;
  mutable std::u16string xWhole_;
  mutable std::u16string yWhole_;
};

}  // namespace quillmere::platform
