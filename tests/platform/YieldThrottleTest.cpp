// The yield's throttle over a clock the test sets: the first look, none within the interval,
// the next one after it, across the tick count's wrap-around.
#include "platform/common/YieldThrottle.h"

#include <gtest/gtest.h>

#include "support/FakeClock.h"

namespace quillmere::platform {
namespace {

TEST(YieldThrottleTest, LooksFirstThenOnceAnIntervalHasPassedSinceTheLastLook) {
  const std::uint32_t starts[] = {1000, 0xFFFFFFF8u};  // the second wraps around within
  for (const std::uint32_t start : starts) {
    SCOPED_TRACE(start);
    test::FakeClock clock;
    clock.Ticks = start;
    YieldThrottle throttle(clock);
    EXPECT_TRUE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
    clock.Ticks = start + kYieldIntervalMs - 1;
    EXPECT_FALSE(throttle.Due());
    clock.Ticks = start + kYieldIntervalMs;
    EXPECT_TRUE(throttle.Due());
    clock.Ticks = start + 2 * kYieldIntervalMs - 1;
    EXPECT_FALSE(throttle.Due()) << "the interval counts from the last look";
    clock.Ticks = start + 5 * kYieldIntervalMs;
    EXPECT_TRUE(throttle.Due());
  }
}

}  // namespace
}  // namespace quillmere::platform
