// Check boxes, read-only edit boxes, labels, push buttons and the list box, each over the
// user32 control of its kind.
#include "platform/win32/window/Controls.h"

#include <commctrl.h>

#include "platform/win32/window/WideText.h"

namespace quillmere::platform {

namespace {

const ControlKind kCheckBox{L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX};
// Read-only boxes are left out of the Tab order: there is nothing to type in them.
const ControlKind kReadOnlyEdit{L"EDIT", ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
const ControlKind kLabel{L"STATIC", SS_LEFT | SS_NOPREFIX};
const ControlKind kPushButton{L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON};
// No LBS_SORT: lines stay in the order they came. The list keeps the exact height it is given.
const ControlKind kStatusList{
    L"LISTBOX", WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};

// The size the text takes in the window's font.
SIZE TextExtent(HWND window, std::u16string_view text) {
  const std::wstring wide = Wide(text);
  const HDC dc = ::GetDC(window);
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  ::SelectObject(dc, previous);
  ::ReleaseDC(window, dc);
  return size;
}

}  // namespace

Win32CheckBox::Win32CheckBox() : Win32Control(kCheckBox) {}

bool Win32CheckBox::Checked() const {
  return ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32CheckBox::SetChecked(bool checked) {
  ::SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::u16string Win32CheckBox::Caption() const {
  return WindowText(Handle());
}

void Win32CheckBox::SetCaption(std::u16string_view caption) {
  SetWindowTextTo(Handle(), caption);
}

Win32TextBox::Win32TextBox() : Win32Control(kReadOnlyEdit) {}

Win32TextBox::~Win32TextBox() {
  if (toolTip_ != nullptr) ::DestroyWindow(toolTip_);
}

std::u16string Win32TextBox::Text() const {
  return WindowText(Handle());
}

void Win32TextBox::SetText(std::u16string_view text) {
  SetWindowTextTo(Handle(), text);
}

void Win32TextBox::SetToolTip(std::u16string_view tip) {
  if (toolTip_ == nullptr && tip.empty()) return;
  if (toolTip_ == nullptr) {
    toolTip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ::GetParent(Handle()),
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (toolTip_ == nullptr) return;
  }
  std::wstring text = Wide(tip);
  // The size comctl32 5.8 of Windows 2000 accepts; version 6 takes it as well.
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ::GetParent(Handle());
  tool.uId = reinterpret_cast<UINT_PTR>(Handle());
  tool.lpszText = text.data();
  ::SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!tip.empty()) ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

Win32Label::Win32Label() : Win32Control(kLabel) {}

std::u16string Win32Label::Caption() const {
  return WindowText(Handle());
}

void Win32Label::SetCaption(std::u16string_view caption) {
  SetWindowTextTo(Handle(), caption);
  if (sizedToText_) SizeToText();
}

void Win32Label::SizeToText() {
  sizedToText_ = true;
  const SIZE size = TextExtent(Handle(), Caption());
  ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32Button::Win32Button() : Win32Control(kPushButton) {}

std::u16string Win32Button::Caption() const {
  return WindowText(Handle());
}

void Win32Button::OnNotify(UINT message, WPARAM wParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && Enabled() && OnClick) OnClick();
}

Win32ListBox::Win32ListBox() : Win32Control(kStatusList) {}

bool Win32ListBox::Create(const Placement& placement, int dotsPerInchX) {
  dotsPerInchX_ = dotsPerInchX;
  return ChildControl::Create(placement, {});
}

void Win32ListBox::AddItem(std::u16string_view text) {
  HoldDrawing();
  const std::wstring item = Wide(text);
  ::SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// The timer's identifier is the list box object itself, for the timer's procedure to find.
void Win32ListBox::HoldDrawing() {
  if (drawingHeld_) return;
  ::SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  ::SetTimer(Handle(), reinterpret_cast<UINT_PTR>(this), USER_TIMER_MINIMUM, &ReleaseDrawing);
  drawingHeld_ = true;
}

void CALLBACK Win32ListBox::ReleaseDrawing(HWND list, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(list, timer);
  reinterpret_cast<Win32ListBox*>(timer)->drawingHeld_ = false;
  ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
}

// No text travels with the next three messages, so the ANSI entry point serves as well as
// the wide one.
int Win32ListBox::Count() const {
  return static_cast<int>(::SendMessageA(Handle(), LB_GETCOUNT, 0, 0));
}

void Win32ListBox::SetTopIndex(int index) {
  ::SendMessageA(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void Win32ListBox::SetHorizontalExtent(int pixels) {
  ::SendMessageA(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels), 0);
}

int Win32ListBox::WidthTwips() const {
  RECT rect{};
  ::GetWindowRect(Handle(), &rect);
  return PixelsToTwips(rect.right - rect.left, dotsPerInchX_);
}

}  // namespace quillmere::platform
