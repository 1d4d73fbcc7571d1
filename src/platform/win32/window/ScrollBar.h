// The vertical scroll bar of a pair row: a SCROLLBAR control, which shows the range and the
// value the control keeps (KeptScrollBar), and whose steps by the user set the value.
#pragma once

#include <optional>

#include "platform/common/KeptScrollBar.h"
#include "platform/win32/window/ChildControl.h"

namespace quillmere::platform {

class Win32ScrollBar : public Win32Control<KeptScrollBar> {
 public:
  Win32ScrollBar();

  // WM_VSCROLL: every step, the arrows, the page areas, the thumb, Home and End.
  void OnNotify(UINT message, WPARAM wParam) override;

 private:
  // The value the scroll request of a WM_VSCROLL leads to; none for the end of a scroll.
  std::optional<int> Target(WPARAM wParam) const;
  void ShowPosition() override;
};

}  // namespace quillmere::platform
