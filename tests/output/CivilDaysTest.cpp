// Day numbers and dates: the epoch, leap days, and the round trip far from 1970 either way.
#include <gtest/gtest.h>

#include "output/CivilDays.h"

namespace quillmere {
namespace {

TEST(CivilDaysTest, KnownDaysAndLeapDays) {
  struct Row {
    CivilDate date;
    std::int64_t days;
  };
  // 29 February and 1 March 2000 are neighbours, 11016 and 11017, while 1900 has no leap day: 1
  // January is -25567, and 31 + 28 days later is -25508. Year 0 exists and directly follows year
  // -1.
  const Row rows[] = {
      {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1},    {{2000, 2, 29}, 11016},
      {{2000, 3, 1}, 11017}, {{1900, 3, 1}, -25508},  {{2024, 3, 31}, 19813},
      {{0, 1, 1}, -719528},  {{-1, 12, 31}, -719529}, {{10000, 1, 1}, 2932897},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.days);
    EXPECT_EQ(DaysFromCivil(row.date), row.days);
    const CivilDate date = CivilFromDays(row.days);
    EXPECT_EQ(date.Year, row.date.Year);
    EXPECT_EQ(date.Month, row.date.Month);
    EXPECT_EQ(date.Day, row.date.Day);
  }
}

TEST(CivilDaysTest, EveryDayGoesThereAndBackAndFollowsTheDayBefore) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  // Each stretch of 800000 days spans more than five 400-year calendar cycles of 146097 days, and
  // the middle two meet at day 0. Day 2^40 lies about three billion years out, so the year does
  // not fit in a signed 32-bit integer.
  for (std::int64_t start : {-kFar, std::int64_t{-800000}, std::int64_t{0}, kFar}) {
    // Starting from the day before lets the first day of the stretch be checked like the others.
    CivilDate before = CivilFromDays(start - 1);
    for (std::int64_t day = start; day < start + 800000; ++day) {
      const CivilDate date = CivilFromDays(day);
      ASSERT_EQ(DaysFromCivil(date), day);
      const bool nextDay =
          date.Year == before.Year && date.Month == before.Month && date.Day == before.Day + 1;
      const bool newYear =
          date.Month == 1 ? date.Year == before.Year + 1 : date.Year == before.Year;
      // The remainder turns month 12 into month 1, and newYear then demands that the year steps
      // with it.
      const bool firstOfMonth = date.Day == 1 && date.Month == before.Month % 12 + 1 && newYear;
      ASSERT_TRUE(nextDay || firstOfMonth) << day;
      before = date;
    }
  }
}

}  // namespace
}  // namespace quillmere
