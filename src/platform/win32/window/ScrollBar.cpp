// Scroll requests to values, and values to the control's thumb.
#include "platform/win32/window/ScrollBar.h"

#include <algorithm>

namespace quillmere::platform {

namespace {

const ControlKind kVerticalScrollBar{L"SCROLLBAR", WS_TABSTOP | SBS_VERT};

// One drive per step, by the arrows and by the page areas alike.
constexpr int kSmallChange = 1;
constexpr int kLargeChange = 1;

}  // namespace

Win32ScrollBar::Win32ScrollBar() : Win32Control(kVerticalScrollBar) {}

void Win32ScrollBar::SetValue(int value) {
  Update(min_, max_, value);
}

void Win32ScrollBar::SetRange(int min, int max) {
  Update(min, max, value_);
}

void Win32ScrollBar::OnNotify(UINT message, WPARAM wParam) {
  if (message != WM_VSCROLL) return;
  if (const std::optional<int> target = Target(wParam)) SetValue(*target);
}

std::optional<int> Win32ScrollBar::Target(WPARAM wParam) const {
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      return value_ - kSmallChange;
    case SB_LINEDOWN:
      return value_ + kSmallChange;
    case SB_PAGEUP:
      return value_ - kLargeChange;
    case SB_PAGEDOWN:
      return value_ + kLargeChange;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // 16 bits of position are plenty for a list of at most 27 drives.
      return HIWORD(wParam);
    case SB_TOP:
      return min_;
    case SB_BOTTOM:
      return max_;
    default:
      return std::nullopt;
  }
}

void Win32ScrollBar::Update(int min, int max, int value) {
  const int previous = value_;
  min_ = min;
  max_ = max;
  value_ = std::clamp(value, min, max);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMin = min_;
  info.nMax = max_;
  info.nPos = value_;
  ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
  if (value_ != previous && OnChange) OnChange();
}

}  // namespace quillmere::platform
