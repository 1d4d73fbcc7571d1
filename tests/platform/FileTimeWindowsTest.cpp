// Windows only, run west of UTC (TZ=America/New_York under Wine): the bias taken once, and
// the times that FileTimeToSystemTime refuses, which the walk reports.
#include <windows.h>

#include <gtest/gtest.h>

#include "BrokenDownCheck.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace quillmere::platform {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
// The day of the last Windows file time, 2^63 - 1 ticks after 1601 began.
constexpr std::int64_t kLastDay = kJanuary1st1601 + INT64_MAX / kTicksPerDay;

TEST(FileTimeWindowsTest, OffsetIsTheBiasOfTheZoneInForceNow) {
  TIME_ZONE_INFORMATION zone;
  const DWORD kind = ::GetTimeZoneInformation(&zone);
  ASSERT_NE(kind, TIME_ZONE_ID_INVALID);
  // A zone without daylight saving reports TIME_ZONE_ID_UNKNOWN and so takes the standard bias
  // here.
  const LONG bias =
      zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias);
  const UtcOffset offset = CurrentUtcOffset();
  EXPECT_EQ(SavedError(), 0);
  EXPECT_EQ(offset.Error, 0);
  // Windows defines UTC as local time plus bias, in minutes, hence the minus sign: a bias of 300
  // gives -300 minutes, or -180,000,000,000 ticks.
  EXPECT_EQ(offset.Ticks, -bias * kTicksPerMinute);
  EXPECT_LT(offset.Ticks, 0) << "meant to run west of UTC";
}

TEST(FileTimeWindowsTest, FirstFileTimesWestOfUtcFallBefore1601AndAreRefused) {
  const UtcOffset offset = CurrentUtcOffset();
  // East of UTC the shifted time would stay within 1601 and the refusal below would not happen.
  ASSERT_LT(offset.Ticks, 0);
  FileTime local;
  // The shift itself succeeds even though its result lies before the first file time; the refusal
  // comes from the breaking down.
  ASSERT_TRUE(UtcToLocalFileTime(At(kJanuary1st1601, 0), offset, local));
  SystemTime broken;
  EXPECT_FALSE(FileTimeToBrokenDown(local, broken));
  EXPECT_EQ(SavedError(), ERROR_INVALID_PARAMETER);

  // One day later, an offset of -5 hours gives 19:00 on 1 January 1601, which is valid again.
  ASSERT_TRUE(UtcToLocalFileTime(At(kJanuary1st1601 + 1, 0), offset, local));
  ASSERT_TRUE(FileTimeToBrokenDown(local, broken));
  EXPECT_EQ(broken.Year, 1601);
  EXPECT_EQ(broken.Day, 1);
}

TEST(FileTimeWindowsTest, TimesOutsideWindowsFileTimesAreRefused) {
  struct Row {
    const char* when;
    FileTime time;
  };
  // The remainder of INT64_MAX by a day is the last valid tick within kLastDay, so one more makes
  // 2^63. The two far rows hold day numbers that would overflow 64 bits if multiplied into ticks
  // before the range is checked.
  const Row rows[] = {
      {"the last second before 1601", At(kJanuary1st1601 - 1, 23, 59, 59)},
      {"a tick after the last", At(kLastDay, 0, 0, 0, INT64_MAX % kTicksPerDay + 1)},
      {"the day after the last", At(kLastDay + 1, 0)},
      {"far after", At(INT64_MAX / 2, 0)},
      {"far before", At(INT64_MIN / 2, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.when);
    // Clears the error that the row before saved, which would otherwise satisfy the check below.
    SaveError(0);
    SystemTime broken;
    EXPECT_FALSE(FileTimeToBrokenDown(row.time, broken));
    EXPECT_EQ(SavedError(), ERROR_INVALID_PARAMETER);
  }
}

}  // namespace
}  // namespace quillmere::platform
