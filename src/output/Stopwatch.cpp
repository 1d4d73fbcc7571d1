// The stopwatch of the timing lines.
#include "output/Stopwatch.h"

#include <algorithm>
#include <cmath>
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
  const double counts = static_cast<double>(clock_.PerformanceCounter() - start_);
  const double ms = std::floor(counts / static_cast<double>(calibration_.TimerFrequency) * 1000.0);
  constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::clamp(ms, 0.0, kMax));
}

}  // namespace quillmere
