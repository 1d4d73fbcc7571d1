// The ICU collator of a locale at secondary strength, its sort keys and its ASCII table.
#include "posix/Collation.h"

#include "posix/IcuStatus.h"

namespace quillmere::platform {
namespace {

// Room for the key of a typical path; longer ones are asked for again with their size.
constexpr std::size_t kKeyGuess = 256;

icu::LocalUCollatorPointer SecondaryCollator(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUCollatorPointer collator(ucol_open(locale.getName(), &status));
  ThrowOnIcuFailure(status, "ucol_open");
  ucol_setStrength(collator.getAlias(), UCOL_SECONDARY);
  return collator;
}

}  // namespace

void AppendCollatorKey(const UCollator* collator, std::u16string_view text, std::string& key) {
  const std::size_t start = key.size();
  std::size_t room = kKeyGuess;
  for (;;) {
    key.resize(start + room);
    // The length of the whole key, its final zero byte included, even when it did not fit.
    const auto length = static_cast<std::size_t>(ucol_getSortKey(
        collator, text.data(), static_cast<int32_t>(text.size()),
        reinterpret_cast<uint8_t*>(key.data() + start), static_cast<int32_t>(room)));
    if (length <= room) {
      key.resize(start + length);
      return;
    }
    room = length;
  }
}

icu::LocalUCollatorPointer CloneCollator(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUCollatorPointer clone(ucol_clone(collator, &status));
  ThrowOnIcuFailure(status, "ucol_clone");
  return clone;
}

Collation::Collation(const icu::Locale& locale)
    : collator_(SecondaryCollator(locale)), ascii_(AsciiCollation::For(collator_.getAlias())) {
  if (ascii_) names_ = IcuNameOrder::For(collator_.getAlias(), *ascii_);
}

Collation::Collation(const Collation& other)
    : collator_(CloneCollator(other.collator_.getAlias())), ascii_(other.ascii_) {
  if (other.names_) names_ = std::make_unique<IcuNameOrder>(*other.names_, *ascii_);
}

void Collation::AppendSortKey(std::u16string_view folded, std::string& key) const {
  AppendCollatorKey(collator_.getAlias(), folded, key);
}

}  // namespace quillmere::platform
