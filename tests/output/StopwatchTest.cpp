// The stopwatch over a fake clock: both the high-resolution and the tick-count path.
#include "output/Stopwatch.h"

#include <gtest/gtest.h>

#include "support/FakeClock.h"

namespace quillmere {
namespace {

TEST(StopwatchTest, CalibrationChoosesTheCounterOnlyWhenItHasAFrequency) {
  test::FakeClock clock;
  // With no frequency set, the fake clock stands for a system without a high-resolution counter.
  EXPECT_FALSE(CalibrateStopwatch(clock).UseHighResTimer);
  clock.Frequency = 3579545;
  const StopwatchCalibration calibration = CalibrateStopwatch(clock);
  EXPECT_TRUE(calibration.UseHighResTimer);
  EXPECT_EQ(calibration.TimerFrequency, 3579545);
}

TEST(StopwatchTest, HighResolutionElapsedTimeIsRoundedDown) {
  test::FakeClock clock;
  clock.Frequency = 1000000;
  clock.Counter = 5000000000;
  // Timing begins at construction, so the counter is set first. Its start lies beyond 32 bits, and
  // at 1000000 counts a second 1000 counts make one millisecond: 1234999 counts give 1234.
  Stopwatch stopwatch(clock, CalibrateStopwatch(clock));
  struct Row {
    std::int64_t counts;
    std::uint32_t ms;
  };
  const Row rows[] = {{0, 0}, {999, 0}, {1000, 1}, {1234999, 1234}, {86400000000, 86400000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.counts);
    clock.Counter = 5000000000 + row.counts;
    EXPECT_EQ(stopwatch.ElapsedMs(), row.ms);
  }
}

TEST(StopwatchTest, TickCountPathIsRightAcrossTheWrap) {
  test::FakeClock clock;
  // No frequency is set, so ticks are used. The counter wraps after 0x100 ticks and runs 0x100
  // more; unsigned subtraction still gives 0x200.
  clock.Ticks = 0xFFFFFF00u;
  Stopwatch stopwatch(clock, CalibrateStopwatch(clock));
  clock.Ticks = 0x00000100u;
  EXPECT_EQ(stopwatch.ElapsedMs(), 0x200u);
}

TEST(StopwatchTest, EachStopwatchKeepsItsOwnStart) {
  test::FakeClock clock;
  clock.Ticks = 100;
  // The two start at 100 and 250, so at 1000 they read 900 and 750. Starting pair again moves its
  // own start to 1000, hence 0.
  Stopwatch run(clock, CalibrateStopwatch(clock));
  clock.Ticks = 250;
  Stopwatch pair(clock, CalibrateStopwatch(clock));
  clock.Ticks = 1000;
  EXPECT_EQ(run.ElapsedMs(), 900u);
  EXPECT_EQ(pair.ElapsedMs(), 750u);
  pair.Start();
  EXPECT_EQ(pair.ElapsedMs(), 0u);
}

}  // namespace
}  // namespace quillmere
