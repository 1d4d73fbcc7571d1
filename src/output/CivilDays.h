// Calendar dates as day numbers, counted from 1 January 1970, in the proleptic Gregorian
// calendar, for any 64-bit year: how far apart two times lie, and a time written as a date.
#pragma once

#include <cstdint>

namespace quillmere {

struct CivilDate {
  std::int64_t Year = 1970;
  unsigned Month = 1;  // 1 to 12
  unsigned Day = 1;    // 1 to 31
};

std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

inline constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace quillmere
