// The vertical scroll bar of a pair row: a SCROLLBAR control whose value, like the user's
// steps, raises OnChange whenever it changes.
#pragma once

#include <optional>

#include "platform/win32/window/ChildControl.h"

namespace quillmere::platform {

class Win32ScrollBar : public Win32Control<ScrollBar> {
 public:
  Win32ScrollBar();
  int Value() const override { return value_; }
  // Kept within the range, as a step by the user is.
  void SetValue(int value) override;
  int Min() const override { return min_; }
  int Max() const override { return max_; }
  // min <= max. A value outside the new range moves to its nearer end and raises OnChange.
  void SetRange(int min, int max) override;

  // WM_VSCROLL: every step, the arrows, the page areas, the thumb, Home and End.
  void OnNotify(UINT message, WPARAM wParam) override;

 private:
  // The value the scroll request of a WM_VSCROLL leads to; none for the end of a scroll.
  std::optional<int> Target(WPARAM wParam) const;
  void Update(int min, int max, int value);

  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
};

}  // namespace quillmere::platform
