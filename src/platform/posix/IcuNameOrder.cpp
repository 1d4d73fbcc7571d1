// The checks that let a collator order whole paths by their folder tree, and its primary
// comparisons of names.
#include "posix/IcuNameOrder.h"

#include <unicode/uchar.h>
#include <unicode/ucoleitr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/CaseFolding.h"
#include "platform/Path.h"
#include "platform/Utf.h"
#include "posix/Collation.h"

namespace quillmere::platform {

namespace {

// An element iterator over no text yet.
ElementIterator OpenElements(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  return ElementIterator(ucol_openElements(collator, nullptr, 0, &status), &ucol_closeElements);
}

// The primary weights of c's collation elements, alone, as the collator's element iterator
// gives them (the first sixteen bits of each); false where they cannot be read.
bool ReadPrimaryOrders(const UCollator* collator, UChar32 c, std::vector<std::int32_t>& orders) {
  UChar units[U16_MAX_LENGTH];
  std::int32_t length = 0;
  U16_APPEND_UNSAFE(units, length, c);
  UErrorCode status = U_ZERO_ERROR;
  const ElementIterator elements(ucol_openElements(collator, units, length, &status),
                                 &ucol_closeElements);
  orders.clear();
  while (U_SUCCESS(status)) {
    const std::int32_t element = ucol_next(elements.get(), &status);
    if (element == UCOL_NULLORDER) break;
    orders.push_back(ucol_primaryOrder(element));
  }
  return U_SUCCESS(status);
}

// The primary weight of c alone, where it is one collation element with one primary weight of
// sixteen bits (nothing after it carries one); 0 otherwise.
char16_t SimpleWeightOf(const UCollator* collator, UChar32 c) {
  std::vector<std::int32_t> orders;
  if (!ReadPrimaryOrders(collator, c, orders) || orders.empty() || orders.front() == 0) return 0;
  const bool single =
      std::all_of(orders.begin() + 1, orders.end(), [](std::int32_t order) { return order == 0; });
  return single ? static_cast<char16_t>(orders.front()) : u'\0';
}

// Whether collator reorders scripts, which its element iterator does not show.
bool ReordersScripts(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t codes = ucol_getReorderCodes(collator, nullptr, 0, &status);
  return codes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR);
}

}  // namespace

std::unique_ptr<IcuNameOrder> IcuNameOrder::For(const UCollator* collator,
                                                const AsciiCollation& ascii) {
  if (ReordersScripts(collator) || ascii.ContractionCharacters().contains(kPathSeparator)) {
    return nullptr;
  }
  std::vector<std::int32_t> separator;
  if (!ReadPrimaryOrders(collator, kPathSeparator, separator) || separator.size() != 1 ||
      separator.front() == 0) {
    return nullptr;
  }
  icu::LocalUCollatorPointer primary = CloneCollator(collator);
  ucol_setStrength(primary.getAlias(), UCOL_PRIMARY);
  return std::make_unique<IcuNameOrder>(std::move(primary), ascii, separator.front());
}

IcuNameOrder::IcuNameOrder(icu::LocalUCollatorPointer primary, const AsciiCollation& ascii,
                           std::int32_t separatorOrder)
    : primary_(std::move(primary)),
      elements_(OpenElements(primary_.getAlias())),
      ascii_(ascii),
      separatorOrder_(separatorOrder) {
  for (char16_t unit = AsciiCollation::kFirst; unit <= AsciiCollation::kLast; ++unit) {
    plainWeights_[unit] = SimpleWeightOf(primary_.getAlias(), AsciiCollation::Lower(unit));
  }
}

IcuNameOrder::IcuNameOrder(const IcuNameOrder& other, const AsciiCollation& ascii)
    : primary_(CloneCollator(other.primary_.getAlias())),
      elements_(OpenElements(primary_.getAlias())),
      ascii_(ascii),
      separatorOrder_(other.separatorOrder_),
      plainWeights_(other.plainWeights_) {}

// Letters, marks and numbers weigh apart from punctuation such as the separator in every
// collation. Of the other characters, a few weigh as the separator does (the fullwidth
// solidus) or expand to it ("℅" is "c/o"): each is looked at once.
bool IcuNameOrder::WeighsApart(UChar32 c) const {
  constexpr std::uint32_t kLettersMarksNumbers = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
  if ((U_GET_GC_MASK(c) & kLettersMarksNumbers) != 0) return true;
  const auto [known, added] = weighsApart_.try_emplace(c, false);
  if (added)
    known->second = !U_IS_SURROGATE(c) && WeighsApartAlone(c) && WeighsApartAlone(FoldCodePoint(c));
  return known->second;
}

bool IcuNameOrder::WeighsApartAlone(UChar32 c) const {
  std::vector<std::int32_t> orders;
  return !ascii_.ContractionCharacters().contains(c) &&
         ReadPrimaryOrders(primary_.getAlias(), c, orders) &&
         std::find(orders.begin(), orders.end(), separatorOrder_) == orders.end();
}

NameOrder::Standing IcuNameOrder::StandingOf(std::u16string_view name) const {
  const char16_t separatorWeight = plainWeights_[kPathSeparator];
  bool ascii = true;
  for (std::size_t i = 0; i < name.size();) {
    if (name[i] < 0x80) {
      const char16_t weight = plainWeights_[name[i++]];
      if (weight == 0 || weight == separatorWeight) return Standing::Out;
      continue;
    }
    if (!WeighsApart(static_cast<UChar32>(NextCodePoint(name, i)))) return Standing::Out;
    ascii = false;
  }
  return ascii && ascii_.JoinsNothing(name) ? Standing::Plain : Standing::Other;
}

bool IcuNameOrder::AppendSimpleWeights(Name name, std::u16string& weights) const {
  FoldCase(name.text, x_);
  if (!AppendElementWeights(x_, weights)) return false;
  if (name.folder) weights.push_back(plainWeights_[kPathSeparator]);
  return true;
}

// The primary weights of text's collation elements in order, as the element iterator gives
// them: sixteen bits each, a longer weight in two. Primary weights are prefix-free (no weight
// begins another), so the halves compare as the whole weights do. They are the weights before
// any reordering of scripts, but a collator that reorders has no tree order.
bool IcuNameOrder::AppendElementWeights(std::u16string_view text, std::u16string& weights) const {
  if (!elements_) return false;
  UErrorCode status = U_ZERO_ERROR;
  ucol_setText(elements_.get(), text.data(), static_cast<std::int32_t>(text.size()), &status);
  while (U_SUCCESS(status)) {
    const std::int32_t element = ucol_next(elements_.get(), &status);
    if (element == UCOL_NULLORDER) break;
    const std::int32_t primary = ucol_primaryOrder(element);
    if (primary != 0) weights.push_back(static_cast<char16_t>(primary));
  }
  return U_SUCCESS(status);
}

const std::u16string& IcuNameOrder::Folded(Name name, std::u16string& scratch) {
  FoldCase(name.text, scratch);
  if (name.folder) scratch.push_back(kPathSeparator);
  return scratch;
}

void IcuNameOrder::PrimaryKey(Name name, std::string& key) const {
  key.clear();
  AppendCollatorKey(primary_.getAlias(), Folded(name, x_), key);
}

int IcuNameOrder::ComparePrimary(Name x, Name y) const {
  const std::u16string& xText = Folded(x, x_);
  const std::u16string& yText = Folded(y, y_);
  return ucol_strcoll(primary_.getAlias(), xText.data(), static_cast<int32_t>(xText.size()),
                      yText.data(), static_cast<int32_t>(yText.size()));
}

}  // namespace quillmere::platform
