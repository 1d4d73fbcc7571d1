// Reading single characters' collation elements off an ICU collator.
#include "posix/ElementWeights.h"

#include <unicode/uchar.h>
#include <unicode/ucoleitr.h>
#include <unicode/utf16.h>

#include <memory>
#include <utility>

#include "platform/CaseFolding.h"

namespace quillmere::platform {

namespace {

// Tells whether a character of a UTF-16 text stands as a collation element of its own, and that
// element's primary weight. At decodes the code point, checks through StartsElementAt that neither
// it nor its successor joins what precedes it, then asks WeightsOf, which keeps what it reads in
// tables. A collator that reorders scripts is dropped at construction: lengths are still given,
// primaries stay 0.
constexpr std::size_t kBasicPlaneUnits = 0x10000;

bool ReordersScripts(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t codes = ucol_getReorderCodes(collator, nullptr, 0, &status);
  // Without a buffer, a non-empty list gives its length and an overflow error; any other failure
  // counts as reordering.
  return codes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR);
}

// The code point at text[i] and its length, or length 0 for a lone surrogate.
std::pair<char32_t, std::size_t> CodePointAt(std::u16string_view text, std::size_t i) {
  const char16_t unit = text[i];
  if (!U16_IS_SURROGATE(unit)) return {unit, 1};
  if (U16_IS_LEAD(unit) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
    // The units D83D DE00 give U+1F600, length 2.
    return {U16_GET_SUPPLEMENTARY(unit, text[i + 1]), 2};
  }
  return {0, 0};
}

using ElementsPointer = std::unique_ptr<UCollationElements, decltype(&ucol_closeElements)>;

}  // namespace

ElementWeights::ElementWeights(const UCollator* collator, icu::UnicodeSet joiners)
    : joiners_(std::move(joiners)),
      collator_(ReordersScripts(collator) ? nullptr : collator),
      basicPlane_(kBasicPlaneUnits) {
  joiners_.freeze();
}

const ElementWeights::Character& ElementWeights::CharacterOf(char32_t c) const {
  Character& character = c < kBasicPlaneUnits ? basicPlane_[c] : otherPlanes_[c];
  if (character.known) return character;
  character.known = true;
  character.folded = FoldCodePoint(c);
  character.beginsElement = BeginsElement(character.folded);
  ReadWeights(character);
  return character;
}

bool ElementWeights::BeginsElement(char32_t folded) const {
  return u_getIntPropertyValue(static_cast<UChar32>(folded),
                               UCHAR_LEAD_CANONICAL_COMBINING_CLASS) == 0 &&
         !joiners_.contains(static_cast<UChar32>(folded));
}

bool ElementWeights::StartsElementAt(std::u16string_view text, std::size_t i) const {
  if (i == 0 || i >= text.size()) return true;
  const auto [c, length] = CodePointAt(text, i);
  return length > 0 && CharacterOf(c).beginsElement;
}

ElementWeights::Element ElementWeights::At(std::u16string_view text, std::size_t i) const {
  const auto [c, length] = CodePointAt(text, i);
  if (length == 0 || !StartsElementAt(text, i) || !StartsElementAt(text, i + length)) return {};
  const Character& character = CharacterOf(c);
  return {length, character.folded, character.primary, character.single};
}

void ElementWeights::ReadWeights(Character& character) const {
  if (collator_ == nullptr) return;
  UChar units[2];
  int32_t length = 0;
  U16_APPEND_UNSAFE(units, length, static_cast<UChar32>(character.folded));
  UErrorCode status = U_ZERO_ERROR;
  const ElementsPointer elements(ucol_openElements(collator_, units, length, &status),
                                 &ucol_closeElements);
  if (U_FAILURE(status)) return;
  const int32_t first = ucol_next(elements.get(), &status);
  if (U_FAILURE(status) || first == UCOL_NULLORDER) return;
  character.primary = static_cast<std::uint32_t>(ucol_primaryOrder(first));
  // The element's only primary weight when nothing after it (a continuation of a long weight
  // included) carries one.
  character.single = true;
  for (int32_t next = ucol_next(elements.get(), &status);
       U_SUCCESS(status) && next != UCOL_NULLORDER; next = ucol_next(elements.get(), &status)) {
    if (ucol_primaryOrder(next) != 0) character.single = false;
  }
  if (U_FAILURE(status)) character.primary = 0;
}

}  // namespace quillmere::platform
