// Elapsed whole milliseconds for the timing lines, from the high-resolution counter when the
// system has one, else from the millisecond tick count.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace quillmere {

struct StopwatchCalibration {
  bool UseHighResTimer = false;
  std::int64_t TimerFrequency = 0;  // counts per second
};

StopwatchCalibration CalibrateStopwatch(platform::Clock& clock);

class Stopwatch {
 public:
  Stopwatch(platform::Clock& clock, const StopwatchCalibration& calibration);
  void Start();
  // Rounded down; across a wrap of the tick count too.
  std::uint32_t ElapsedMs() const;

 private:
  platform::Clock& clock_;
  StopwatchCalibration calibration_;
  std::int64_t start_ = 0;
};

}  // namespace quillmere
