// Creating a control's child window, and the focus hand-over of the dialog manager.
#include "platform/win32/window/ChildControl.h"

#include "platform/win32/window/WideText.h"

namespace quillmere::platform {

// Makes the child window behind a control and, before that control is disabled or hidden, moves
// the focus off it. Both work on handle_, null until Create succeeds.
bool ChildControl::Create(const Placement& placement, std::u16string_view text) {
  const std::wstring caption = Wide(text);
  handle_ = ::CreateWindowExW(kind_.exStyle, kind_.className, caption.c_str(),
                              WS_CHILD | WS_VISIBLE | kind_.style, placement.rect.left,
                              placement.rect.top, placement.rect.width, placement.rect.height,
                              placement.parent, reinterpret_cast<HMENU>(INT_PTR{placement.id}),
                              ::GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) return false;
  ::SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(placement.font), FALSE);
  return true;
}

void ChildControl::OnNotify(UINT, WPARAM) {}

void ChildControl::PassOnFocus() const {
  if (::GetFocus() != handle_) return;
  const HWND parent = ::GetParent(handle_);
  // With no other usable tab stop the search comes round to handle_ itself; the parent then takes
  // the focus, which would otherwise stay on the control being switched off.
  const HWND next = ::GetNextDlgTabItem(parent, handle_, FALSE);
  ::SetFocus(next != handle_ ? next : parent);
}

}  // namespace quillmere::platform
