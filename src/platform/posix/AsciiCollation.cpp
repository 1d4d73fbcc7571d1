// Reads the printable-ASCII rank table off a collator, accepts it only where it reproduces the
// collator's answers, and compares by it where the characters around the decision allow.
#include "posix/AsciiCollation.h"

#include <unicode/uchar.h>
#include <unicode/ucoleitr.h>
#include <unicode/usetiter.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <numeric>

namespace quillmere::platform {
namespace {

constexpr bool IsPrintable(char16_t unit) {
  return unit >= AsciiCollation::kFirst && unit <= AsciiCollation::kLast;
}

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

bool HasAdjacentPrintablePair(const icu::UnicodeString& text) {
  for (int32_t i = 1; i < text.length(); ++i) {
    if (IsPrintable(text[i - 1]) && IsPrintable(text[i])) return true;
  }
  return false;
}

// Each printable ASCII character must be one collation element of its own wherever it stands
// among printable ASCII. A contraction of an ASCII character with a non-ASCII one (the root
// collation's "l" + middle dot) does not matter: the table decides only where the characters
// up to one past the decision are all printable ASCII.
// Collects into joiners every character after the first of every contraction (prefix rules
// included, as contractions of the prefix and the character).
bool MapsAsciiOneToOne(const UCollator* collator, icu::UnicodeSet& joiners) {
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
    if (HasAdjacentPrintablePair(text)) return false;
    for (int32_t i = text.moveIndex32(0, 1); i < text.length(); i = text.moveIndex32(i, 1)) {
      joiners.add(text.char32At(i));
    }
  }
  joiners.freeze();
  return true;
}

// Characters the collator holds equal share a rank.
AsciiCollation::Ranks RanksOf(const UCollator* collator) {
  std::array<char16_t, AsciiCollation::kCount> units;
  std::iota(units.begin(), units.end(), AsciiCollation::kFirst);
  const auto less = [collator](char16_t x, char16_t y) { return CompareUnits(collator, x, y) < 0; };
  std::sort(units.begin(), units.end(), less);
  AsciiCollation::Ranks ranks{};
  std::uint8_t rank = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0 && less(units[i - 1], units[i])) ++rank;
    ranks[units[i] - AsciiCollation::kFirst] = rank;
  }
  return ranks;
}

// The ranks must also give the collator's answer at primary strength, for every pair and
// against the empty string: then every character has a primary weight and no two differ by
// accent alone, so a difference in rank is a difference in primary weight.
bool RanksArePrimary(const UCollator* collator, const AsciiCollation::Ranks& ranks) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUCollatorPointer primary(ucol_clone(collator, &status));
  if (U_FAILURE(status)) return false;
  ucol_setStrength(primary.getAlias(), UCOL_PRIMARY);
  for (char16_t x = AsciiCollation::kFirst; x <= AsciiCollation::kLast; ++x) {
    if (ucol_strcoll(primary.getAlias(), &x, 1, u"", 0) == UCOL_EQUAL) return false;
    for (char16_t y = AsciiCollation::kFirst; y <= AsciiCollation::kLast; ++y) {
      const int byRank =
          Sign(ranks[x - AsciiCollation::kFirst] - ranks[y - AsciiCollation::kFirst]);
      if (CompareUnits(primary.getAlias(), x, y) != byRank) return false;
    }
  }
  return true;
}

bool ReordersScripts(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t codes = ucol_getReorderCodes(collator, nullptr, 0, &status);
  return codes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR);
}

using ElementsPointer = std::unique_ptr<UCollationElements, decltype(&ucol_closeElements)>;

std::uint32_t LookUpFirstPrimary(const UCollator* collator, char16_t unit) {
  UErrorCode status = U_ZERO_ERROR;
  const ElementsPointer elements(ucol_openElements(collator, &unit, 1, &status),
                                 &ucol_closeElements);
  if (U_FAILURE(status)) return 0;
  const int32_t element = ucol_next(elements.get(), &status);
  if (U_FAILURE(status) || element == UCOL_NULLORDER) return 0;
  return static_cast<std::uint32_t>(ucol_primaryOrder(element));
}

// Above any top 16 bits of a primary weight.
constexpr std::uint32_t kNotLookedUp = 0xFFFF'FFFF;
constexpr std::size_t kCodeUnits = 0x10000;

}  // namespace

AsciiCollation::AsciiCollation(const UCollator* collator, const Ranks& ranks,
                               icu::UnicodeSet joiners)
    : ranks_(ranks),
      joiners_(std::move(joiners)),
      collator_(ReordersScripts(collator) ? nullptr : collator),
      firstPrimaries_(collator_ ? kCodeUnits : 0, kNotLookedUp) {}

std::optional<AsciiCollation> AsciiCollation::For(const UCollator* collator) {
  icu::UnicodeSet joiners;
  if (!AttributesAllowTable(collator) || !MapsAsciiOneToOne(collator, joiners)) {
    return std::nullopt;
  }
  const Ranks ranks = RanksOf(collator);
  if (!RanksArePrimary(collator, ranks)) return std::nullopt;
  return AsciiCollation(collator, ranks, std::move(joiners));
}

bool AsciiCollation::IsJoinerOrMark(char16_t unit) const {
  // A surrogate may begin a combining mark outside the basic plane: left to the keys.
  return U16_IS_SURROGATE(unit) ||
         u_getIntPropertyValue(unit, UCHAR_LEAD_CANONICAL_COMBINING_CLASS) != 0 ||
         joiners_.contains(unit);
}

std::uint32_t AsciiCollation::FirstPrimary(char16_t unit) const {
  if (collator_ == nullptr || U16_IS_SURROGATE(unit)) return 0;
  std::uint32_t& primary = firstPrimaries_[unit];
  if (primary == kNotLookedUp) primary = LookUpFirstPrimary(collator_, unit);
  return primary;
}

int AsciiCollation::CompareFirstPrimaries(std::u16string_view x, std::u16string_view y,
                                          std::size_t i) const {
  if (!StartsElementAt(x, i) || !StartsElementAt(y, i) || !StartsElementAt(x, i + 1) ||
      !StartsElementAt(y, i + 1)) {
    return kUndecided;
  }
  // Everything before i weighs the same on both sides, so the first primary weights that
  // differ decide; equal ones (an accent, a long weight) leave it to the keys.
  const std::uint32_t xPrimary = FirstPrimary(x[i]);
  const std::uint32_t yPrimary = FirstPrimary(y[i]);
  if (xPrimary == 0 || yPrimary == 0 || xPrimary == yPrimary) return kUndecided;
  return xPrimary < yPrimary ? -1 : 1;
}

int AsciiCollation::Compare(std::u16string_view x, std::u16string_view y) const {
  const std::size_t common = std::min(x.size(), y.size());
  const std::size_t shared = SharedPrefix(x, y);
  // A prefix both texts share unit for unit gives both the same collation elements, unless
  // its last unit joins the first difference (a contraction, a prefix rule, a mark).
  if (!StartsElementAt(x, shared) || !StartsElementAt(y, shared)) return kUndecided;
  // From there to the decision every unit must be printable ASCII: each is then one collation
  // element, and equal ranks mean equal weights.
  for (std::size_t i = shared; i < common; ++i) {
    if (x[i] == y[i]) {
      if (!IsPrintable(x[i])) return kUndecided;
      continue;
    }
    if (!IsPrintable(x[i]) || !IsPrintable(y[i])) return CompareFirstPrimaries(x, y, i);
    const int difference = Rank(x[i]) - Rank(y[i]);
    if (difference != 0) {
      // Decided, unless what follows joins one of the two and changes its weight.
      return StartsElementAt(x, i + 1) && StartsElementAt(y, i + 1) ? Sign(difference) : kUndecided;
    }
  }
  // Equal so far: a rest of printable ASCII carries primary weights and makes its string the
  // greater, while other characters might all be ignorable.
  const std::u16string_view rest = (x.size() > common ? x : y).substr(common);
  if (!std::all_of(rest.begin(), rest.end(), IsPrintable)) return kUndecided;
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

}  // namespace quillmere::platform
