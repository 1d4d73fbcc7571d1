// Time as the OS keeps it: the high-resolution counter, the millisecond tick count, and the
// local date and time now. An interface, so that timing can be tested over a fake clock.
#pragma once

#include <cstdint>

namespace quillmere::platform {

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Counts per second of the high-resolution counter; 0 when there is none.
  virtual std::int64_t PerformanceFrequency() = 0;
  virtual std::int64_t PerformanceCounter() = 0;
  // Milliseconds since start-up, wrapping around at 2^32.
  virtual std::uint32_t TickCount() = 0;
  virtual LocalDateTime LocalNow() = 0;
};

Clock& SystemClock();

}  // namespace quillmere::platform
