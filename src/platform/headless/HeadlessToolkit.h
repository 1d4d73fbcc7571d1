// A toolkit without a window: every control keeps its state in memory, and what a window
// would show (status lines, message boxes) goes to hooks. The command-line runner prints
// through them; the tests record through them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/FormLayout.h"
#include "platform/Toolkit.h"
#include "platform/common/KeptScrollBar.h"

namespace quillmere::platform {

// Stands in for a window by holding each control's state as plain values that the form sets and a
// runner or test reads back. The form reaches the controls through the pointers in FormControls,
// while the caller sets hooks and inspects the toolkit directly. Each control also points back to
// its toolkit, to report focus and status lines, so it must be attached before those are used. The
// toolkit is declared ahead because the control template needs that pointer.
class HeadlessToolkit;

// The state every control has; Base is the control's interface.
template <class Base>
class HeadlessControl : public Base {
 public:
  void Attach(HeadlessToolkit& toolkit) { toolkit_ = &toolkit; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  // Defined at the end of the header, where HeadlessToolkit is complete and can be called.
  void SetFocus() override;

 protected:
  // Null until Attach; SetFocus and the list box's AddItem use it without a check. The toolkit
  // owns the controls, so it outlives this pointer's use.
  HeadlessToolkit* toolkit_ = nullptr;

 private:
  // A plain flag: of the controls here, only the button's Click acts on it.
  bool enabled_ = true;
  bool visible_ = true;
};

// Setting the check mark or the caption only stores it; no event is raised.
class HeadlessCheckBox : public HeadlessControl<CheckBox> {
 public:
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  std::u16string Caption() const override { return caption_; }
  void SetCaption(std::u16string_view caption) override { caption_ = caption; }

 private:
  bool checked_ = false;
  std::u16string caption_ = layout::kCompareCaption;  // the design-time caption
};

// Text is stored as given, with no limit on its length and no change event.
class HeadlessTextBox : public HeadlessControl<TextBox> {
 public:
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override { text_ = text; }
  void SetToolTip(std::u16string_view tip) override { toolTip_ = tip; }
  const std::u16string& ToolTip() const { return toolTip_; }

 private:
  std::u16string text_;
  std::u16string toolTip_;
};

class HeadlessLabel : public HeadlessControl<Label> {
 public:
  std::u16string Caption() const override { return caption_; }
  void SetCaption(std::u16string_view caption) override { caption_ = caption; }

 private:
  std::u16string caption_;
};

class HeadlessButton : public HeadlessControl<Button> {
 public:
  std::u16string Caption() const override { return caption_; }
  // The toolkit's constructor calls this for each command button, from the layout's captions.
  void SetCaption(std::u16string_view caption) { caption_ = caption; }
  // What a click by the user does: nothing while the button is disabled.
  void Click();

 private:
  std::u16string caption_;
};

// The range, the value and OnChange come from KeptScrollBar, the enabled and visible flags from
// HeadlessControl. With the range 0 to 10, setting 12 stores 10 and raises OnChange if the value
// was not 10 before. ShowPosition keeps its empty body, as there is nothing to draw.
class HeadlessScrollBar : public HeadlessControl<KeptScrollBar> {};

class HeadlessListBox : public HeadlessControl<ListBox> {
 public:
  void AddItem(std::u16string_view text) override;
  int Count() const override { return static_cast<int>(items_.size()); }
  void SetTopIndex(int index) override;
  // The design-time width from the layout, since no window ever resizes the list.
  int WidthTwips() const override { return layout::kLstStatus.width; }
  void SetHorizontalExtent(int pixels) override { horizontalExtent_ = pixels; }

  const std::vector<std::u16string>& Items() const { return items_; }
  // The last index brought to the top; -1 for none.
  int TopIndex() const { return topIndex_; }
  int HorizontalExtent() const { return horizontalExtent_; }

 private:
  std::vector<std::u16string> items_;
  // No row has index -1, so it cannot be mistaken for a real one.
  int topIndex_ = -1;
  int horizontalExtent_ = 0;
};

class HeadlessToolkit : public Toolkit {
 public:
  HeadlessToolkit();

  FormControls& Controls() override { return controls_; }
  void SetTitle(std::u16string_view title) override { title_ = title; }
  void ShowMessage(std::u16string_view prompt, MessageIcon icon,
                   std::u16string_view title) override;
  void DoEvents() override;
  // Only notes the request: neither QueryUnload nor Terminate is raised from here, and whoever
  // runs the form asks Unloaded().
  void Unload() override { unloaded_ = true; }
  std::u16string ProgramFolder() const override { return programFolder_; }
  // Answers what SetPreviousInstanceRunning was last given, false by default; no other process is
  // looked for.
  bool PreviousInstanceRunning() override { return previousInstance_; }
  // A screen of kDotsPerInch: 15 twips to the pixel.
  static constexpr int kDotsPerInch = 96;
  double TwipsToPixelsX(double twips) const override {
    // Worked out in double, so fractions of a pixel are kept: 150 twips give 10 pixels, 100 give
    // about 6.67.
    return twips * kDotsPerInch / layout::kTwipsPerInch;
  }

  // The hooks start empty and may stay so. The views they receive are only sure to be valid during
  // the call, so a hook that keeps the text must copy it.
  std::function<void(std::u16string_view prompt, MessageIcon icon, std::u16string_view title)>
      OnMessage;
  std::function<void(std::u16string_view line)> OnStatusLine;
  std::function<void()> OnDoEvents;

  const std::u16string& Title() const { return title_; }
  bool Unloaded() const { return unloaded_; }
  // Null until a control first takes the focus; then it points to the last control that asked,
  // even a disabled or hidden one.
  const Control* Focused() const { return focused_; }
  void SetFocused(const Control* control) { focused_ = control; }
  void SetProgramFolder(std::u16string folder) { programFolder_ = std::move(folder); }
  void SetPreviousInstanceRunning(bool running) { previousInstance_ = running; }

  HeadlessListBox& StatusList() { return lstStatus_; }
  // Presses a button of the window as the user would.
  static void Click(Button* button) { static_cast<HeadlessButton*>(button)->Click(); }

 private:
  template <class... Attachable>
  void AttachAll(Attachable&... controls);

  // Index i of each of these six arrays belongs to the same row, which the constructor gathers
  // into controls_.rows[i].
  std::array<HeadlessCheckBox, kPairRows> chkCompare_;
  std::array<HeadlessTextBox, kPairRows> txtFirst_;
  std::array<HeadlessScrollBar, kPairRows> VFirst_;
  std::array<HeadlessLabel, kPairRows> lblWith_;
  std::array<HeadlessTextBox, kPairRows> txtSecond_;
  std::array<HeadlessScrollBar, kPairRows> vSecond_;
  std::array<HeadlessButton, layout::kCommandButtons> buttons_;
  HeadlessLabel lblProgress_, lblFileCount_;
  HeadlessTextBox txtFileCount_;
  HeadlessListBox lstStatus_;
  // Holds pointers to the controls above, not copies, so a change made through it shows in them at
  // once.
  FormControls controls_;

  std::u16string title_ = layout::kDesignCaption;
  std::u16string programFolder_;
  bool previousInstance_ = false;
  bool unloaded_ = false;
  const Control* focused_ = nullptr;
};

template <class Base>
void HeadlessControl<Base>::SetFocus() {
  // The toolkit keeps one pointer, so the control that had the focus before loses it without being
  // told.
  toolkit_->SetFocused(this);
}

}  // namespace quillmere::platform
