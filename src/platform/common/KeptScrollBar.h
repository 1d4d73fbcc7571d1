// A scroll bar that keeps its range and value itself, and so keeps the ScrollBar contract
// itself: for the toolkits whose control does not (a Win32 SCROLLBAR, the headless toolkit).
#pragma once

#include "platform/Toolkit.h"

namespace quillmere::platform {

class KeptScrollBar : public ScrollBar {
 public:
  int Value() const final { return value_; }
  void SetValue(int value) final { Update(min_, max_, value); }
  int Min() const final { return min_; }
  int Max() const final { return max_; }
  void SetRange(int min, int max) final { Update(min, max, value_); }

 protected:
  // The range or the value has been set: the control shows them.
  virtual void ShowPosition() {}

 private:
  void Update(int min, int max, int value);

  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
};

}  // namespace quillmere::platform
