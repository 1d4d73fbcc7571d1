// The window toolkit as the window object sees it: the controls of the main window, their
// events, message boxes and the yield to pending window events. Implemented with Win32, with
// Qt, headless for the command-line runner, and by a recording fake in the tests.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/MessageIcon.h"

namespace quillmere::platform {

// What every control keeps: Enabled and Visible are the control's own settings, as last set
// (both true at first), whatever the state of its window, which may still be hidden.
// SetFocus gives the control the keyboard focus while its window is the active one.
class Control {
 public:
  virtual ~Control() = default;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetFocus() = 0;
};

// Unchecked at first; the user's click toggles it. Checked and Caption answer what was last set
// by the user or the program.
class CheckBox : public Control {
 public:
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(std::u16string_view caption) = 0;
};

// Read-only: the user cannot type into it. Empty at first; Text answers the text last set,
// code unit for code unit.
class TextBox : public Control {
 public:
  virtual std::u16string Text() const = 0;
  virtual void SetText(std::u16string_view text) = 0;
  // A hint shown when the pointer rests on the box; empty for none.
  virtual void SetToolTip(std::u16string_view tip) = 0;
};

// Caption answers the caption last set.
class Label : public Control {
 public:
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(std::u16string_view caption) = 0;
};

// A click by the user raises OnClick, unless the button is disabled.
class Button : public Control {
 public:
  virtual std::u16string Caption() const = 0;
  std::function<void()> OnClick;  // raised by the toolkit when the button is pressed
};

// Vertical; the value is an index, and a step down adds one. At first the range is 0 to 0 and
// the value 0. The value always lies within the range: a value set outside it, like a step
// by the user past an end, stops at the nearer end. OnChange is raised exactly when the value
// changes, once, after the change: by the user, by SetValue, or by SetRange when the new
// range no longer holds the value.
class ScrollBar : public Control {
 public:
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;
  virtual int Min() const = 0;
  virtual int Max() const = 0;
  // min <= max.
  virtual void SetRange(int min, int max) = 0;
  std::function<void()> OnChange;
};

// The status list: lines in the order they were added, never sorted. Empty at first.
class ListBox : public Control {
 public:
  virtual void AddItem(std::u16string_view text) = 0;
  virtual int Count() const = 0;
  // Brings item index to the top of the visible area, as far as the list allows; an index
  // outside the list is ignored.
  virtual void SetTopIndex(int index) = 0;
  // The width the list was placed with in the layout.
  virtual int WidthTwips() const = 0;
  // Lines up to this wide can be scrolled into view.
  virtual void SetHorizontalExtent(int pixels) = 0;
};

inline constexpr int kPairRows = 14;

struct PairRowControls {
  CheckBox* chkCompare = nullptr;
  TextBox* txtFirst = nullptr;
  ScrollBar* VFirst = nullptr;
  Label* lblWith = nullptr;
  TextBox* txtSecond = nullptr;
  ScrollBar* vSecond = nullptr;
};

// Every control of the main window, by its name, each made with the caption of the layout
// (platform/FormLayout.h).
struct FormControls {
  std::array<PairRowControls, kPairRows> rows;
  Button* btnClearAll = nullptr;
  Button* btnSelectAll = nullptr;
  Button* btnRefreshDriveList = nullptr;
  Button* btnByeBye = nullptr;
  Button* btnRunMe = nullptr;
  Label* lblProgress = nullptr;
  Label* lblFileCount = nullptr;
  TextBox* txtFileCount = nullptr;
  ListBox* lstStatus = nullptr;
};

// Why the window is about to unload.
enum class UnloadReason {
  CloseBox = 0,       // the user chose Close from the window's close box or system menu
  Program = 1,        // the program itself asked
  SessionEnding = 2,  // the user logs off or the system shuts down
  TaskManager = 3,    // another program asked the window to close (End task, taskkill)
};

// The window's own events, handled by the window object.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual bool Load() = 0;  // false: the window unloads at once
  virtual void Activate() = 0;
  virtual bool QueryUnload(UnloadReason reason) = 0;  // true cancels the unload
  virtual void Terminate() = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;
  virtual FormControls& Controls() = 0;
  virtual void SetTitle(std::u16string_view title) = 0;
  virtual void ShowMessage(std::u16string_view prompt, MessageIcon icon,
                           std::u16string_view title) = 0;
  // Lets the window process the events waiting for it.
  virtual void DoEvents() = 0;
  // Unloads the window as the program itself asks; the program ends.
  virtual void Unload() = 0;
  virtual std::u16string ProgramFolder() const = 0;
  virtual bool PreviousInstanceRunning() = 0;
  // twips x the screen's horizontal dots per inch / layout::kTwipsPerInch, unrounded.
  virtual double TwipsToPixelsX(double twips) const = 0;
};

}  // namespace quillmere::platform
