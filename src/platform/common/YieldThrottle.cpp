// The tick count decides; it wraps around, and so does the difference of two ticks.
#include "platform/common/YieldThrottle.h"

namespace quillmere::platform {

YieldThrottle::YieldThrottle(Clock& clock)
    : clock_(clock), lastLook_(clock.TickCount() - kYieldIntervalMs) {}

bool YieldThrottle::Due() {
  const std::uint32_t now = clock_.TickCount();
  if (now - lastLook_ < kYieldIntervalMs) return false;
  lastLook_ = now;
  return true;
}

}  // namespace quillmere::platform
