// The stopwatch of the timing lines.
#include "output/Stopwatch.h"

#include <algorithm>
#include <limits>

namespace quillmere {

StopwatchCalibration CalibrateStopwatch(platform::Clock& clock) {
  const std::int64_t frequency = clock.PerformanceFrequency();
  return {frequency != 0, frequency};
}

Stopwatch::Stopwatch(platform::Clock& clock, const StopwatchCalibration& calibration)
    : clock_(clock), calibration_(calibration) {
  Start();
}

void Stopwatch::Start() {
  start_ = calibration_.UseHighResTimer ? clock_.PerformanceCounter() : clock_.TickCount();
}

std::uint32_t Stopwatch::ElapsedMs() const {
  if (!calibration_.UseHighResTimer) {
    // Unsigned subtraction is modulo 2^32, so a wrap of the tick count costs nothing.
    return clock_.TickCount() - static_cast<std::uint32_t>(start_);
  }
  const std::int64_t counts = clock_.PerformanceCounter() - start_;
  if (counts <= 0) return 0;
  // In whole numbers, seconds and the rest apart: no product overflows, and no rounding of a
  // quotient moves a millisecond's boundary (as x87's extended precision did on 32-bit Windows).
  const std::int64_t frequency = calibration_.TimerFrequency;
  constexpr std::int64_t kMsPerSecond = 1000;
  const std::int64_t ms =
      counts / frequency * kMsPerSecond + counts % frequency * kMsPerSecond / frequency;
  constexpr std::int64_t kMax = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::min(ms, kMax));
}

}  // namespace quillmere
