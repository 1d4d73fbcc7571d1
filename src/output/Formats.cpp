// Timestamps and grouped numbers.
#include "output/Formats.h"

#include <algorithm>

namespace quillmere {

namespace {

std::u16string Decimal(std::uint64_t n) {
  std::u16string digits;
  do {
    digits.push_back(static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::u16string TwoDigits(int n) {
  std::u16string text = Decimal(static_cast<std::uint64_t>(n));
  return text.size() < 2 ? u"0" + text : text;
}

std::u16string FourDigits(int n) {
  std::u16string text = Decimal(static_cast<std::uint64_t>(n));
  return std::u16string(text.size() < 4 ? 4 - text.size() : 0, u'0') + text;
}

}  // namespace

std::u16string Timestamp(const platform::LocalDateTime& now, const platform::Locale& locale) {
  const std::u16string separator = locale.TimeSeparator();
  return Decimal(static_cast<std::uint64_t>(now.day)) + u' ' +
         locale.AbbreviatedMonthName(now.month) + u' ' + FourDigits(now.year) + u' ' +
         TwoDigits(now.hour) + separator + TwoDigits(now.minute) + separator +
         TwoDigits(now.second);
}

std::u16string UnsignedText(std::uint64_t n) {
  return Decimal(n);
}

std::u16string DecimalText(std::int64_t n) {
  return FormatCount(n, platform::DigitGrouping{u"", 0, 0});
}

std::u16string FormatCount(std::int64_t n, const platform::DigitGrouping& grouping) {
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  const std::u16string digits = Decimal(magnitude);
  // Walk from the right: the first group, then repeated groups, as far as the locale groups.
  std::size_t end = digits.size();
  int group = grouping.firstGroup;
  std::u16string grouped;
  while (group > 0 && end > static_cast<std::size_t>(group)) {
    grouped.insert(0, grouping.separator + digits.substr(end - group, group));
    end -= group;
    group = grouping.repeatGroup;
  }
  const std::u16string text = digits.substr(0, end) + grouped;
  return n < 0 ? u"-" + text : text;
}

}  // namespace quillmere
