// What every control of the main window shares: its child window, created from the kind of
// control it is, and the notifications its parent hands back to it. Win32Control adds the
// Control operations on top of one of the toolkit's control interfaces.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/Toolkit.h"
#include "platform/win32/window/Screen.h"

namespace quillmere::platform {

// A window class of user32 or comctl32 and the styles that make it the control wanted.
struct ControlKind {
  const wchar_t* className;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
  DWORD exStyle = 0;
};

// Where a control goes: its parent, its identifier there, its place, its font.
struct Placement {
  HWND parent = nullptr;
  int id = 0;
  PixelRect rect;
  HFONT font = nullptr;
};

class ChildControl {
 public:
  virtual ~ChildControl() = default;
  ChildControl(const ChildControl&) = delete;
  ChildControl& operator=(const ChildControl&) = delete;

  bool Create(const Placement& placement, std::u16string_view text);
  HWND Handle() const { return handle_; }

  // A WM_COMMAND or WM_VSCROLL this control sent to its parent, which passes it on here.
  virtual void OnNotify(UINT message, WPARAM wParam);

 protected:
  explicit ChildControl(const ControlKind& kind) : kind_(kind) {}

  // Before the control is disabled or hidden: the focus moves on to the next control, as
  // it would in a dialog, so the keyboard keeps working.
  void PassOnFocus() const;

 private:
  const ControlKind& kind_;
  HWND handle_ = nullptr;
};

template <class Interface>
class Win32Control : public Interface, public ChildControl {
 public:
  void SetEnabled(bool enabled) override {
    if (!enabled) PassOnFocus();
    ::EnableWindow(Handle(), enabled);
  }
  bool Enabled() const override { return ::IsWindowEnabled(Handle()); }
  void SetVisible(bool visible) override {
    if (!visible) PassOnFocus();
    ::ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
  }
  // The control's own flag, not whether it can be seen: the window may still be hidden.
  bool Visible() const override {
    return (::GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  }
  void SetFocus() override { ::SetFocus(Handle()); }

 protected:
  using ChildControl::ChildControl;
};

}  // namespace quillmere::platform
