// The tick count decides; it wraps around, and so does the difference of two ticks.
#include "platform/common/YieldThrottle.h"

namespace quillmere::platform {

YieldThrottle::YieldThrottle(Clock& clock, std::uint32_t intervalMs)
    : clock_(clock), intervalMs_(intervalMs), lastLook_(clock.TickCount() - intervalMs) {}

bool YieldThrottle::Due() {
  const std::uint32_t now = clock_.TickCount();
  if (now - lastLook_ < intervalMs_) return false;
  lastLook_ = now;
  return true;
}

}  // namespace quillmere::platform
