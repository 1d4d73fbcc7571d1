// The value within the range, and Change whenever the value moves.
#include "platform/common/KeptScrollBar.h"

#include <algorithm>

namespace quillmere::platform {

void KeptScrollBar::Update(int min, int max, int value) {
  const int previous = value_;
  min_ = min;
  max_ = max;
  value_ = std::clamp(value, min, max);
  ShowPosition();
  if (value_ != previous && OnChange) OnChange();
}

}  // namespace quillmere::platform
