// How often the yield of a long run looks at the window's events: at most once every
// kYieldIntervalMs. The matching yields once per file, and a look at the events costs far
// more than a file. The window's file counter keeps a throttle of its own, with an interval
// of its own.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace quillmere::platform {

// About one tick of the Windows clock: often enough for the window to feel alive.
inline constexpr std::uint32_t kYieldIntervalMs = 15;

class YieldThrottle {
 public:
  explicit YieldThrottle(Clock& clock, std::uint32_t intervalMs = kYieldIntervalMs);
  // True the first time, and whenever the last look is the interval or more ago; the next
  // interval counts from now.
  bool Due();

 private:
  Clock& clock_;
  std::uint32_t intervalMs_;
  std::uint32_t lastLook_;
};

}  // namespace quillmere::platform
