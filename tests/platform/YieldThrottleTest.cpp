// The yield's throttle over a clock the test sets: the first look, none within the interval,
// the next one after it, across the tick count's wrap-around; with the yield's own interval
// and with one given.
#include "platform/common/YieldThrottle.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/FakeClock.h"

namespace quillmere::platform {
namespace {

TEST(YieldThrottleTest, LooksFirstThenOnceAnIntervalHasPassedSinceTheLastLook) {
  struct Row {
    std::uint32_t start;
    std::optional<std::uint32_t> interval;  // none: the yield's own
  };
  const Row rows[] = {
      {1000, std::nullopt},
      {0xFFFFFFF8u, std::nullopt},  // the second wraps around within
      {1000, 50},
      {0xFFFFFFF8u, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.start << " " << row.interval.value_or(0));
    test::FakeClock clock;
    clock.Ticks = row.start;
    YieldThrottle throttle =
        row.interval ? YieldThrottle(clock, *row.interval) : YieldThrottle(clock);
    const std::uint32_t interval = row.interval.value_or(kYieldIntervalMs);
    EXPECT_TRUE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
    clock.Ticks = row.start + interval - 1;
    EXPECT_FALSE(throttle.Due());
    clock.Ticks = row.start + interval;
    EXPECT_TRUE(throttle.Due());
    clock.Ticks = row.start + 2 * interval - 1;
    EXPECT_FALSE(throttle.Due()) << "the interval counts from the last look";
    clock.Ticks = row.start + 5 * interval;
    EXPECT_TRUE(throttle.Due());
  }
}

}  // namespace
}  // namespace quillmere::platform
