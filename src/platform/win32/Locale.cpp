// Locale on Windows: month names, separators and grouping from GetLocaleInfoW, the order of
// CompareStringW as LCMapStringW's sort keys, for the user's default locale.
#include "win32/LcidLocale.h"

#include <vector>

#include "win32/SortKeys.h"
#include "win32/WideText.h"

namespace quillmere::platform {
namespace {

// LOCALE_SGROUPING lists the group sizes from the right; a final 0 repeats the last size:
// "3;0" is 3 throughout, "3;2;0" is 3 then 2s, "3" one group of 3 only, "0;0" no grouping.
DigitGrouping GroupingOf(std::u16string separator, std::u16string_view sizesText) {
  std::vector<int> sizes{0};
  for (const char16_t c : sizesText) {
    if (c == u';') {
      sizes.push_back(0);
    } else {
      sizes.back() = sizes.back() * 10 + (c - u'0');
    }
  }
  const bool repeats = sizes.size() > 1 && sizes.back() == 0;
  if (repeats) sizes.pop_back();
  return {std::move(separator), sizes.front(), repeats ? sizes.back() : 0};
}

}  // namespace

std::u16string LcidLocale::Info(LCTYPE type) const {
  const int length = ::GetLocaleInfoW(lcid_, type, nullptr, 0);  // counts the terminating NUL
  if (length <= 0) return {};
  std::vector<wchar_t> buffer(length);
  ::GetLocaleInfoW(lcid_, type, buffer.data(), length);
  return FromWide(std::wstring_view(buffer.data(), buffer.size() - 1));
}

std::u16string LcidLocale::AbbreviatedMonthName(int month) const {
  return Info(LOCALE_SABBREVMONTHNAME1 + (month - 1));
}

std::u16string LcidLocale::TimeSeparator() const {
  return Info(LOCALE_STIME);
}

DigitGrouping LcidLocale::Grouping() const {
  return GroupingOf(Info(LOCALE_STHOUSAND), Info(LOCALE_SGROUPING));
}

void LcidLocale::AppendSortKey(std::u16string_view folded, std::string& key) const {
  // The order of CompareStringW with NORM_IGNORECASE, as bytes; the empty text's empty key
  // sorts it first, as it should.
  AppendMappedKey(lcid_, LCMAP_SORTKEY | NORM_IGNORECASE, folded, key);
}

const NameOrder* LcidLocale::TreeOrder() const {
  return names_.get();
}

int LcidLocale::QuickCompare(std::u16string_view x, std::u16string_view y) const {
  return names_ != nullptr ? names_->QuickCompare(x, y) : kUndecided;
}

const Locale& UserLocale() {
  static const LcidLocale locale(LOCALE_USER_DEFAULT);
  return locale;
}

}  // namespace quillmere::platform
