// Reads the printable-ASCII rank table off a collator, accepts it only where it reproduces the
// collator's answers, and compares by it where the characters around the decision allow.
#include "posix/AsciiCollation.h"

#include <unicode/usetiter.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace quillmere::platform {
namespace {

constexpr int Sign(int value) {
  return (value > 0) - (value < 0);
}

// How many leading units x and y share exactly, compared a 64-bit word at a time: paths that
// sort next to each other share long folder prefixes.
std::size_t SharedPrefix(std::u16string_view x, std::u16string_view y) {
  constexpr std::size_t kUnitsPerWord = sizeof(std::uint64_t) / sizeof(char16_t);
  constexpr int kBitsPerUnit = 16;
  const std::size_t common = std::min(x.size(), y.size());
  std::size_t i = 0;
  for (; i + kUnitsPerWord <= common; i += kUnitsPerWord) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, x.data() + i, sizeof a);
    std::memcpy(&b, y.data() + i, sizeof b);
    if (a == b) continue;
    // The unit at the lowest address is the low one of a little-endian word.
    const int firstBit = std::endian::native == std::endian::little ? std::countr_zero(a ^ b)
                                                                    : std::countl_zero(a ^ b);
    return i + static_cast<std::size_t>(firstBit / kBitsPerUnit);
  }
  while (i < common && x[i] == y[i]) ++i;
  return i;
}

int CompareUnits(const UCollator* collator, char16_t x, char16_t y) {
  return ucol_strcoll(collator, &x, 1, &y, 1);
}

// Shifted punctuation and numeric order make a character's weight depend on its neighbours.
bool AttributesAllowTable(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const bool shifted =
      ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_SHIFTED;
  const bool numeric = ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) == UCOL_ON;
  return U_SUCCESS(status) && !shifted && !numeric;
}

// Marks every two printable ASCII characters that stand side by side in text.
void MarkAdjacentPrintablePairs(const icu::UnicodeString& text, AsciiCollation::Pairs& pairs) {
  for (int32_t i = 1; i < text.length(); ++i) {
    if (AsciiCollation::IsPrintable(text[i - 1]) && AsciiCollation::IsPrintable(text[i])) {
      pairs.set(AsciiCollation::PairIndex(text[i - 1], text[i]));
    }
  }
}

// No printable ASCII character may expand into several elements. Collects into joined every
// character of every contraction (prefix rules included, as contractions of the prefix and the
// character), and into joinedPairs every two printable ASCII characters side by side in one
// (Danish "aa", Czech "ch"): where such a pair meets, only the keys can tell where an element
// begins. A contraction of an ASCII character with a non-ASCII one (the root collation's "l" +
// middle dot) needs no mark: a comparison that meets a non-ASCII character is the keys'.
bool MapsAsciiOneToOne(const UCollator* collator, icu::UnicodeSet& joined,
                       AsciiCollation::Pairs& joinedPairs) {
  icu::UnicodeSet contractions;
  icu::UnicodeSet expansions;
  UErrorCode status = U_ZERO_ERROR;
  ucol_getContractionsAndExpansions(collator, contractions.toUSet(), expansions.toUSet(), true,
                                    &status);
  if (U_FAILURE(status) || expansions.containsSome(AsciiCollation::kFirst, AsciiCollation::kLast))
    return false;
  icu::UnicodeSetIterator entry(contractions);
  while (entry.next()) {
    const icu::UnicodeString& text = entry.getString();
    MarkAdjacentPrintablePairs(text, joinedPairs);
    joined.addAll(text);
  }
  return true;
}

// Each character is ranked as its folding, which is what the keys weigh ("I" as "i", even in
// Turkish, where the collator weighs "I" as dotless "ı"); characters the collator holds equal
// share a rank.
AsciiCollation::Ranks RanksOf(const UCollator* collator) {
  std::array<char16_t, AsciiCollation::kCount> units;
  std::iota(units.begin(), units.end(), AsciiCollation::kFirst);
  const auto less = [collator](char16_t x, char16_t y) {
    return CompareUnits(collator, AsciiCollation::Lower(x), AsciiCollation::Lower(y)) < 0;
  };
  std::sort(units.begin(), units.end(), less);
  AsciiCollation::Ranks ranks{};
  std::uint8_t rank = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0 && less(units[i - 1], units[i])) ++rank;
    ranks[units[i] - AsciiCollation::kFirst] = rank;
  }
  return ranks;
}

// The ranks must also give the collator's answer at primary strength, for every pair of
// foldings and against the empty string: then every character has a primary weight and no two
// differ by accent alone, so a difference in rank is a difference in primary weight.
bool RanksArePrimary(const UCollator* collator, const AsciiCollation::Ranks& ranks) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUCollatorPointer primary(ucol_clone(collator, &status));
  if (U_FAILURE(status)) return false;
  ucol_setStrength(primary.getAlias(), UCOL_PRIMARY);
  for (char16_t x = AsciiCollation::kFirst; x <= AsciiCollation::kLast; ++x) {
    const char16_t xFolded = AsciiCollation::Lower(x);
    if (ucol_strcoll(primary.getAlias(), &xFolded, 1, u"", 0) == UCOL_EQUAL) return false;
    for (char16_t y = AsciiCollation::kFirst; y <= AsciiCollation::kLast; ++y) {
      const int byRank =
          Sign(ranks[x - AsciiCollation::kFirst] - ranks[y - AsciiCollation::kFirst]);
      if (CompareUnits(primary.getAlias(), xFolded, AsciiCollation::Lower(y)) != byRank) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<AsciiCollation> AsciiCollation::For(const UCollator* collator) {
  icu::UnicodeSet joined;
  Pairs joinedPairs;
  if (!AttributesAllowTable(collator) || !MapsAsciiOneToOne(collator, joined, joinedPairs)) {
    return std::nullopt;
  }
  const Ranks ranks = RanksOf(collator);
  if (!RanksArePrimary(collator, ranks)) return std::nullopt;
  return AsciiCollation(ranks, std::move(joined), joinedPairs);
}

int AsciiCollation::Compare(std::u16string_view x, std::u16string_view y) const {
  const std::size_t shared = SharedPrefix(x, y);
  const std::size_t common = std::min(x.size(), y.size());
  // A prefix both texts share unit for unit gives both the same collation elements, unless
  // its last unit joins the first difference (a contraction, a prefix rule, a mark).
  if (!StartsElementAt(x, shared) || !StartsElementAt(y, shared)) return kUndecided;
  // From there to the decision every unit must be printable ASCII: each is then one collation
  // element, and equal ranks mean equal weights.
  for (std::size_t i = shared; i < common; ++i) {
    if (!IsPrintable(x[i]) || !IsPrintable(y[i])) return kUndecided;
    // Past the first difference, a contraction that joins a unit to the one before may weigh
    // otherwise on the two sides.
    if (i > shared && (!StartsElementAt(x, i) || !StartsElementAt(y, i))) return kUndecided;
    if (x[i] == y[i]) continue;
    const int difference = Rank(x[i]) - Rank(y[i]);
    if (difference != 0) {
      // Decided, unless what follows joins one of the two and changes its weight.
      return StartsElementAt(x, i + 1) && StartsElementAt(y, i + 1) ? Sign(difference) : kUndecided;
    }
  }
  // Equal so far: a rest of printable ASCII carries primary weights and makes its string the
  // greater, while other characters might all be ignorable.
  const std::u16string_view longer = x.size() > common ? x : y;
  if (!StartsElementAt(longer, common)) return kUndecided;
  for (std::size_t i = common; i < longer.size(); ++i) {
    if (!IsPrintable(longer[i])) return kUndecided;
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

bool AsciiCollation::JoinsNothing(std::u16string_view text) const {
  if (!joinsAnyPair_) return true;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (Joined(text[i - 1], text[i])) return false;
  }
  return true;
}

}  // namespace quillmere::platform
