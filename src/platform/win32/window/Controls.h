// The main window's controls as real Win32 controls: check boxes, read-only edit boxes,
// static labels, push buttons and the status list box. The scroll bar has a file of its own.
#pragma once

#include <string>

#include "platform/win32/window/ChildControl.h"

namespace quillmere::platform {

class Win32CheckBox : public Win32Control<CheckBox> {
 public:
  Win32CheckBox();
  bool Checked() const override;
  void SetChecked(bool checked) override;
  std::u16string Caption() const override;
  void SetCaption(std::u16string_view caption) override;
};

class Win32TextBox : public Win32Control<TextBox> {
 public:
  Win32TextBox();
  ~Win32TextBox() override;
  std::u16string Text() const override;
  void SetText(std::u16string_view text) override;
  void SetToolTip(std::u16string_view tip) override;

 private:
  // Made when the first hint is set.
  HWND toolTip_ = nullptr;
};

class Win32Label : public Win32Control<Label> {
 public:
  Win32Label();
  std::u16string Caption() const override;
  void SetCaption(std::u16string_view caption) override;
  // From now on the label takes the size of its caption, whenever it changes.
  void SizeToText();

 private:
  bool sizedToText_ = false;
};

class Win32Button : public Win32Control<Button> {
 public:
  Win32Button();
  std::u16string Caption() const override;
  // BN_CLICKED raises OnClick, unless the button is disabled: a disabled button ignores
  // clicks sent to it by other programs as well.
  void OnNotify(UINT message, WPARAM wParam) override;
};

// A line added costs the list box a drawing of both its scroll bars, themed, which under Wine
// takes longer than the run's work between two lines. So the list is not drawn while lines
// come: it is drawn once, with all of them, when the window next handles its messages.
class Win32ListBox : public Win32Control<ListBox> {
 public:
  Win32ListBox();
  bool Create(const Placement& placement, int dotsPerInchX);
  void AddItem(std::u16string_view text) override;
  int Count() const override;
  void SetTopIndex(int index) override;
  int WidthTwips() const override;
  void SetHorizontalExtent(int pixels) override;

 private:
  // Unless it is stopped already, stops the drawing until the window next handles its
  // messages, when a timer of the shortest interval goes off.
  void HoldDrawing();
  // That timer's procedure: the list is drawn as it is now.
  static void CALLBACK ReleaseDrawing(HWND list, UINT message, UINT_PTR timer, DWORD time);

  int dotsPerInchX_ = 96;
  bool drawingHeld_ = false;
};

}  // namespace quillmere::platform
