// Timestamps and grouped numbers.
#include "output/Formats.h"

#include <algorithm>

namespace quillmere {

namespace {

// Turns numbers and local times into text. Every number passes through Grouped, which takes a
// magnitude and a separate sign; plain decimals use this grouping, whose zero first group turns
// separators off. Timestamp joins such decimals, zero-padded where needed, with the locale's month
// name and time separator.
const platform::DigitGrouping kNoGrouping{u"", 0, 0};

// The digits of magnitude, grouped from the right, written backwards and turned round once:
// the file counter shows a new count for every file catalogued.
std::u16string Grouped(std::uint64_t magnitude, bool negative,
                       const platform::DigitGrouping& grouping) {
  std::u16string text;
  int groupSize = grouping.firstGroup;
  int inGroup = 0;
  // The body runs before the test, so 0 still yields one digit.
  do {
    // Checked before a digit is added, so no separator leads the number: with groups of 3, 123
    // stays whole and 1234 becomes 1, separator, 234.
    if (groupSize > 0 && inGroup == groupSize) {
      // Appended backwards because the final reverse turns it round again.
      text.append(grouping.separator.rbegin(), grouping.separator.rend());
      groupSize = grouping.repeatGroup;
      inGroup = 0;
    }
    text.push_back(static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
    ++inGroup;
  } while (magnitude != 0);
  if (negative) text.push_back(u'-');
  std::reverse(text.begin(), text.end());
  return text;
}

std::u16string Decimal(std::uint64_t n) {
  return Grouped(n, false, kNoGrouping);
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
  return FormatCount(n, kNoGrouping);
}

std::u16string FormatCount(std::int64_t n, const platform::DigitGrouping& grouping) {
  // Negating in unsigned arithmetic keeps the lowest int64 value valid: its magnitude, 2^63, does
  // not fit the signed type.
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  return Grouped(magnitude, n < 0, grouping);
}

}  // namespace quillmere
