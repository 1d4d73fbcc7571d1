// The user's locale: month names, time separator, digit grouping, and TextCompare, the one
// string comparison of the program (case-insensitive, the locale's collation, a total order).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillmere::platform {

// How the locale groups the digits of whole numbers: firstGroup digits right of the first
// separator, then groups of repeatGroup digits (0: no further separators).
struct DigitGrouping {
  std::u16string separator;
  int firstGroup = 3;
  int repeatGroup = 3;
};

class Locale {
 public:
  virtual ~Locale() = default;
  virtual std::u16string AbbreviatedMonthName(int month) const = 0;  // month 1..12
  virtual std::u16string TimeSeparator() const = 0;
  virtual DigitGrouping Grouping() const = 0;
  // Negative, zero or positive; letter case is ignored.
  virtual int Compare(std::u16string_view x, std::u16string_view y) const = 0;
};

// The locale of the user running the program (C and POSIX count as English, United States).
const Locale& UserLocale();

// A locale by its BCP 47 name ("en-US", "de-DE"); null when the system does not know it.
std::unique_ptr<Locale> NamedLocale(std::string_view name);

inline int TextCompare(std::u16string_view x, std::u16string_view y) {
  return UserLocale().Compare(x, y);
}

}  // namespace quillmere::platform
