// Every control of the main window, made at its place in the layout, in Tab order, and
// found again from the handle that comes with a notification.
#pragma once

#include <array>
#include <vector>

#include "platform/win32/window/Controls.h"
#include "platform/win32/window/ScrollBar.h"

namespace quillmere::platform {

class MainWindowControls {
 public:
  MainWindowControls() = default;
  MainWindowControls(const MainWindowControls&) = delete;
  MainWindowControls& operator=(const MainWindowControls&) = delete;

  // False when a control could not be made.
  bool Create(HWND parent, HFONT font, Dpi dpi);
  FormControls& Controls() { return controls_; }
  // The control behind a notification's handle; null for a window that is none of them.
  ChildControl* Find(HWND handle) const;

 private:
  bool CreateRow(int row);
  bool CreateButtons();
  bool CreateProgressAndStatus();
  // The next identifier, and the control that answers to it.
  Placement Place(ChildControl& control, const layout::TwipsRect& rect);

  HWND parent_ = nullptr;
  HFONT font_ = nullptr;
  Dpi dpi_;
  std::vector<ChildControl*> byId_;

  std::array<Win32CheckBox, kPairRows> chkCompare_;
  std::array<Win32TextBox, kPairRows> txtFirst_;
  std::array<Win32ScrollBar, kPairRows> VFirst_;
  std::array<Win32Label, kPairRows> lblWith_;
  std::array<Win32TextBox, kPairRows> txtSecond_;
  std::array<Win32ScrollBar, kPairRows> vSecond_;
  std::array<Win32Button, layout::kCommandButtons> buttons_;
  Win32Label lblProgress_, lblFileCount_;
  Win32TextBox txtFileCount_;
  Win32ListBox lstStatus_;
  FormControls controls_;
};

}  // namespace quillmere::platform
