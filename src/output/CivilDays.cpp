// Day numbers and dates, after Howard Hinnant's "chrono-compatible low-level date algorithms":
// the year is taken to begin in March, so the leap day ends it, and the 400-year era repeats.
#include "output/CivilDays.h"

namespace quillmere {

namespace {

constexpr std::int64_t kDaysPerEra = 146097;
constexpr std::int64_t kYearsPerEra = 400;
// From 1 March of year 0 to 1 January 1970.
constexpr std::int64_t kEpochDay = 719468;

// The era of a year counted from March, rounded towards minus infinity.
std::int64_t EraOf(std::int64_t value, std::int64_t perEra) {
  return (value >= 0 ? value : value - (perEra - 1)) / perEra;
}

}  // namespace

std::int64_t DaysFromCivil(const CivilDate& date) {
  const std::int64_t year = date.Year - (date.Month <= 2 ? 1 : 0);
  const std::int64_t era = EraOf(year, kYearsPerEra);
  const std::int64_t yearOfEra = year - era * kYearsPerEra;
  const std::int64_t month = date.Month > 2 ? date.Month - 3 : date.Month + 9;
  const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.Day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - kEpochDay;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t shifted = days + kEpochDay;
  const std::int64_t era = EraOf(shifted, kDaysPerEra);
  const std::int64_t dayOfEra = shifted - era * kDaysPerEra;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t month = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.Day = static_cast<unsigned>(dayOfYear - (153 * month + 2) / 5 + 1);
  date.Month = static_cast<unsigned>(month < 10 ? month + 3 : month - 9);
  date.Year = yearOfEra + era * kYearsPerEra + (date.Month <= 2 ? 1 : 0);
  return date;
}

}  // namespace quillmere
