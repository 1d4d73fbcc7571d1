// Scroll requests to values, and values to the control's thumb.
#include "platform/win32/window/ScrollBar.h"

namespace quillmere::platform {

namespace {

const ControlKind kVerticalScrollBar{L"SCROLLBAR", WS_TABSTOP | SBS_VERT};

// One drive per step, by the arrows and by the page areas alike.
constexpr int kSmallChange = 1;
constexpr int kLargeChange = 1;

}  // namespace

Win32ScrollBar::Win32ScrollBar() : Win32Control(kVerticalScrollBar) {}

void Win32ScrollBar::OnNotify(UINT message, WPARAM wParam) {
  if (message != WM_VSCROLL) return;
  if (const std::optional<int> target = Target(wParam)) SetValue(*target);
}

std::optional<int> Win32ScrollBar::Target(WPARAM wParam) const {
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      return Value() - kSmallChange;
    case SB_LINEDOWN:
      return Value() + kSmallChange;
    case SB_PAGEUP:
      return Value() - kLargeChange;
    case SB_PAGEDOWN:
      return Value() + kLargeChange;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // 16 bits of position are plenty for a list of at most 27 drives.
      return HIWORD(wParam);
    case SB_TOP:
      return Min();
    case SB_BOTTOM:
      return Max();
    default:
      return std::nullopt;
  }
}

void Win32ScrollBar::ShowPosition() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMin = Min();
  info.nMax = Max();
  info.nPos = Value();
  ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

}  // namespace quillmere::platform
