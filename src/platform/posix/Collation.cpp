// The ICU collator of a locale at secondary strength and its printable-ASCII table.
#include "posix/Collation.h"

#include "posix/IcuStatus.h"

namespace quillmere::platform {
namespace {

icu::LocalUCollatorPointer SecondaryCollator(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUCollatorPointer collator(ucol_open(locale.getName(), &status));
  ThrowOnIcuFailure(status, "ucol_open");
  ucol_setStrength(collator.getAlias(), UCOL_SECONDARY);
  return collator;
}

}  // namespace

Collation::Collation(const icu::Locale& locale)
    : collator_(SecondaryCollator(locale)), ascii_(AsciiCollation::For(collator_.getAlias())) {}

int Collation::CollatorCompare(std::u16string_view x, std::u16string_view y) const {
  return ucol_strcoll(collator_.getAlias(), x.data(), static_cast<int32_t>(x.size()), y.data(),
                      static_cast<int32_t>(y.size()));
}

}  // namespace quillmere::platform
