// Locale on Linux over ICU: collation from the LC_COLLATE locale, month names and the time
// separator from the LC_TIME locale, digit grouping from the LC_NUMERIC locale.
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/unum.h>

#include <array>

#include "posix/Collation.h"
#include "posix/IcuLocale.h"
#include "posix/IcuStatus.h"
#include "posix/LocaleModifier.h"

namespace quillmere::platform {
namespace {

constexpr int kMonths = 12;

// getBuffer promises no terminating zero, so the length goes with the pointer.
std::u16string ToU16(const icu::UnicodeString& text) {
  return std::u16string(text.getBuffer(), text.length());
}

// Dates are written in the Gregorian calendar whatever the locale's own calendar is.
std::array<std::u16string, kMonths> AbbreviatedMonths(icu::Locale locale) {
  UErrorCode status = U_ZERO_ERROR;
  // The locale is this function's own copy, so the keyword set here does not reach the caller's.
  locale.setKeywordValue("calendar", "gregorian", status);
  const icu::DateFormatSymbols symbols(locale, status);
  // One check covers both steps above: ICU calls do nothing once status holds a failure.
  ThrowOnIcuFailure(status, "DateFormatSymbols");
  int32_t count = 0;
  const icu::UnicodeString* names =
      symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
  std::array<std::u16string, kMonths> months;
  // The names belong to symbols, so they are copied before it is destroyed. With fewer than twelve
  // names the remaining months stay empty; names past the twelfth are left out.
  for (int32_t i = 0; i < kMonths && i < count; ++i) months[i] = ToU16(names[i]);
  return months;
}

// The text between hour and minute in a pattern such as "HH:mm", "H.mm" or "HH 'h' mm",
// without the quotes around literal text.
std::u16string TextBetweenHourAndMinute(std::u16string_view pattern) {
  // The pattern letters of the 24-hour clock: H counts from 0 to 23, k from 1 to 24.
  constexpr std::u16string_view kHourLetters = u"Hk";
  // In "HH 'h' mm" the hour ends at index 2, and the loop gathers " h " before it meets the m.
  // Without an hour letter both searches give npos, the loop does not run and the result is empty.
  const std::size_t hourEnd =
      pattern.find_first_not_of(kHourLetters, pattern.find_first_of(kHourLetters));
  std::u16string text;
  for (std::size_t i = hourEnd; i < pattern.size() && pattern[i] != u'm'; ++i) {
    if (pattern[i] != u'\'') text += pattern[i];
  }
  return text;
}

std::u16string TimeSeparatorOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  ThrowOnIcuFailure(status, "DateTimePatternGenerator");
  // The skeleton "Hm" asks for hour and minute on the 24-hour clock, in the order and with the
  // punctuation the locale prefers.
  const icu::UnicodeString pattern = generator->getBestPattern(u"Hm", status);
  ThrowOnIcuFailure(status, "getBestPattern");
  return TextBetweenHourAndMinute(ToU16(pattern));
}

DigitGrouping GroupingOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  const icu::LocalUNumberFormatPointer format(
      unum_open(UNUM_DECIMAL, nullptr, 0, locale.getName(), nullptr, &status));
  // Reports a failure of the symbols too, since unum_open leaves a failed status as it is.
  ThrowOnIcuFailure(status, "unum_open");
  DigitGrouping grouping;
  grouping.separator =
      ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  // Zero group sizes stand for a locale that does not group digits; the separator is filled in
  // even then.
  if (unum_getAttribute(format.getAlias(), UNUM_GROUPING_USED) == 0) {
    grouping.firstGroup = grouping.repeatGroup = 0;
    return grouping;
  }
  grouping.firstGroup = unum_getAttribute(format.getAlias(), UNUM_GROUPING_SIZE);
  // Most locales have no secondary size: the first size repeats.
  const int secondary = unum_getAttribute(format.getAlias(), UNUM_SECONDARY_GROUPING_SIZE);
  // Where only a first size of 3 is given, 1234567 is grouped as 1,234,567. With a secondary size
  // of 2, as in Indian locales, it becomes 12,34,567.
  grouping.repeatGroup = secondary > 0 ? secondary : grouping.firstGroup;
  return grouping;
}

class IcuLocale final : public Locale {
 public:
  explicit IcuLocale(const IcuLocaleIds& ids)
      : collation_(icu::Locale(ids.collation.c_str())),
        months_(AbbreviatedMonths(icu::Locale(ids.time.c_str()))),
        timeSeparator_(TimeSeparatorOf(icu::Locale(ids.time.c_str()))),
        grouping_(GroupingOf(icu::Locale(ids.numeric.c_str()))) {}

  std::u16string AbbreviatedMonthName(int month) const override { return months_.at(month - 1); }
  std::u16string TimeSeparator() const override { return timeSeparator_; }
  DigitGrouping Grouping() const override { return grouping_; }
  void AppendSortKey(std::u16string_view folded, std::string& key) const override {
    collation_.AppendSortKey(folded, key);
  }
  int QuickCompare(std::u16string_view x, std::u16string_view y) const override {
    return collation_.QuickCompare(x, y);
  }
  const NameOrder* TreeOrder() const override { return collation_.TreeOrder(); }
  // Made from what this one found once, which took milliseconds: all of it is set in the
  // constructor and only read after.
  std::unique_ptr<Locale> Clone() const override {
    return std::unique_ptr<Locale>(new IcuLocale(*this));
  }

 private:
  IcuLocale(const IcuLocale& other)
      : Locale(),
        collation_(other.collation_),
        months_(other.months_),
        timeSeparator_(other.timeSeparator_),
        grouping_(other.grouping_) {}

  Collation collation_;
  std::array<std::u16string, kMonths> months_;
  std::u16string timeSeparator_;
  DigitGrouping grouping_;
};

}  // namespace

std::unique_ptr<Locale> MakeIcuLocale(const IcuLocaleIds& ids) {
  return std::make_unique<IcuLocale>(ids);
}

const Locale& UserLocale() {
  static const IcuLocale locale(UserIcuLocaleIds());
  return locale;
}

std::unique_ptr<Locale> NamedLocale(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
  if (U_FAILURE(status) || locale.isBogus() || !IcuKnowsLocale(locale.getName())) return nullptr;
  const std::string id = locale.getName();
  // A keyword ICU refuses ("en-US-u-kf-upja") makes a name the system does not know.
  for (const LocaleUse use : {LocaleUse::Collation, LocaleUse::TimeOrNumbers}) {
    if (!WithoutRefusedKeywords(id, use).ignored.empty()) return nullptr;
  }
  return MakeIcuLocale({id, id, id});
}

}  // namespace quillmere::platform
