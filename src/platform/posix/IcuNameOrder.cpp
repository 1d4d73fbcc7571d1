// The checks that let a collator order whole paths by their folder tree, and its primary
// comparisons of names.
#include "posix/IcuNameOrder.h"

#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "platform/CaseFolding.h"
#include "platform/Path.h"
#include "posix/Collation.h"

namespace quillmere::platform {

namespace {

// Whether some contraction (or prefix rule) of the collator holds the separator: then what
// comes before or after it in a path could weigh otherwise than in a name alone.
bool ContractionHoldsSeparator(const UCollator* collator) {
  icu::UnicodeSet contractions;
  UErrorCode status = U_ZERO_ERROR;
  ucol_getContractionsAndExpansions(collator, contractions.toUSet(), nullptr, true, &status);
  if (U_FAILURE(status)) return true;
  icu::UnicodeSetIterator entry(contractions);
  while (entry.next()) {
    if (entry.getString().indexOf(static_cast<UChar>(kPathSeparator)) >= 0) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<IcuNameOrder> IcuNameOrder::For(const UCollator* collator,
                                                const AsciiCollation& ascii) {
  if (ContractionHoldsSeparator(collator) || ascii.SimpleWeight(kPathSeparator) == 0) {
    return nullptr;
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUCollatorPointer primary(ucol_clone(collator, &status));
  if (U_FAILURE(status)) return nullptr;
  ucol_setStrength(primary.getAlias(), UCOL_PRIMARY);
  return std::make_unique<IcuNameOrder>(std::move(primary), ascii);
}

IcuNameOrder::IcuNameOrder(icu::LocalUCollatorPointer primary, const AsciiCollation& ascii)
    : primary_(std::move(primary)), ascii_(ascii) {
  for (char16_t unit = AsciiCollation::kFirst; unit <= AsciiCollation::kLast; ++unit) {
    plainWeights_[unit] = ascii.SimpleWeight(unit);
  }
}

// Letters, marks and numbers weigh apart from punctuation such as the separator in every
// collation; other characters (the fullwidth solidus weighs as the separator does) keep their
// paths out of the tree.
NameOrder::Standing IcuNameOrder::StandingOf(std::u16string_view name) const {
  constexpr std::uint32_t kTreeCategories = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
  const auto length = static_cast<std::int32_t>(name.size());
  bool ascii = true;
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U16_NEXT(name.data(), i, length, c);
    if (c < 0x80) {
      const char16_t weight = plainWeights_[static_cast<std::size_t>(c)];
      if (weight == 0 || weight == plainWeights_[kPathSeparator]) return Standing::Out;
    } else if ((U_GET_GC_MASK(c) & kTreeCategories) == 0) {
      return Standing::Out;
    } else {
      ascii = false;
    }
  }
  return ascii && ascii_.JoinsNothing(name) ? Standing::Plain : Standing::Other;
}

bool IcuNameOrder::AppendSimpleWeights(Name name, std::u16string& weights) const {
  // Printable ASCII weighs as its folding does; anything else is folded first.
  const bool ascii =
      std::all_of(name.text.begin(), name.text.end(), [](char16_t unit) { return unit < 0x80; });
  if (!ascii) FoldCase(name.text, x_);
  if (!ascii_.AppendSimpleWeights(ascii ? name.text : std::u16string_view(x_), weights)) {
    return false;
  }
  if (name.folder) weights.push_back(plainWeights_[kPathSeparator]);
  return true;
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
