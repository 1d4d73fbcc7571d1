// The system clock: a high-resolution counter that never runs backwards, a tick count, and a
// local date and time whose fields are in range.
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace quillmere::platform {
namespace {

constexpr int kReadings = 1000;

TEST(ClockTest, PerformanceCounterHasAFrequencyAndNeverRunsBackwards) {
  Clock& clock = SystemClock();
  EXPECT_GT(clock.PerformanceFrequency(), 0);
  std::int64_t previous = clock.PerformanceCounter();
  for (int i = 0; i < kReadings; ++i) {
    const std::int64_t now = clock.PerformanceCounter();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

TEST(ClockTest, TickCountNeverRunsBackwardsModuloItsWrap) {
  Clock& clock = SystemClock();
  std::uint32_t previous = clock.TickCount();
  for (int i = 0; i < kReadings; ++i) {
    const std::uint32_t now = clock.TickCount();
    // Taken modulo 2^32, a step forward is small and a step back would be huge.
    ASSERT_LT(static_cast<std::uint32_t>(now - previous), 0x80000000u);
    previous = now;
  }
}

TEST(ClockTest, LocalNowIsAPlausibleDateAndTime) {
  const LocalDateTime now = SystemClock().LocalNow();
  EXPECT_GE(now.year, 1970);
  EXPECT_LE(now.year, 9999);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);  // a leap second
}

}  // namespace
}  // namespace quillmere::platform
