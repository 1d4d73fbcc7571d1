// Clock on Linux: the monotonic clock in nanoseconds, and local time from the C library.
#include "platform/Clock.h"

#include <time.h>

namespace quillmere::platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // Seconds widen to 64 bits before the multiplication, so 3 s and 5 ns give 3,000,000,005 without
  // overflowing a narrower time_t.
  return std::int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

class PosixClock final : public Clock {
 public:
  std::int64_t PerformanceFrequency() override { return kNanosecondsPerSecond; }
  std::int64_t PerformanceCounter() override { return MonotonicNanoseconds(); }
  std::uint32_t TickCount() override {
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned
    // subtraction of two readings still gives spans shorter than that.
    return static_cast<std::uint32_t>(MonotonicNanoseconds() / kNanosecondsPerMillisecond);
  }
  LocalDateTime LocalNow() override {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }
};

}  // namespace

Clock& SystemClock() {
  static PosixClock clock;
  return clock;
}

}  // namespace quillmere::platform
