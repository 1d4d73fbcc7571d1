// The controls of the window toolkit on Qt widgets. Each one creates its widget in the window
// and raises its events (Click, Change) from the widget's signals.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <string>

#include "platform/Toolkit.h"
#include "platform/qt/StatusListWidget.h"

namespace quillmere::platform {

// The state every control has, kept by its widget. Enabled and Visible are the control's own
// settings, whatever the window's state.
template <class Interface, class QtWidget>
class QtControl : public Interface {
 public:
  explicit QtControl(QWidget& window) : widget_(new QtWidget(&window)) {}
  QtControl(const QtControl&) = delete;
  QtControl& operator=(const QtControl&) = delete;

  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  bool Enabled() const override { return widget_->isEnabledTo(widget_->parentWidget()); }
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  bool Visible() const override { return !widget_->isHidden(); }
  void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }

  QtWidget& Widget() const { return *widget_; }

 protected:
  QtWidget* widget_;  // owned by the window
};

class QtCheckBox : public QtControl<CheckBox, QCheckBox> {
 public:
  using QtControl::QtControl;
  bool Checked() const override;
  void SetChecked(bool checked) override;
  std::u16string Caption() const override;
  void SetCaption(std::u16string_view caption) override;
};

// Read-only. The text is shown at the next pass of the event loop: a running count set once
// per file costs a comparison, and the widget lays its text out once per pass.
class QtTextBox : public QtControl<TextBox, QLineEdit> {
 public:
  explicit QtTextBox(QWidget& window);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;
  void SetToolTip(std::u16string_view tip) override;

 private:
  void ShowText();

  std::u16string text_;
  bool showPosted_ = false;
};

class QtLabel : public QtControl<Label, QLabel> {
 public:
  // sizedToText: the label takes the size of its caption whenever the caption changes.
  QtLabel(QWidget& window, bool sizedToText);
  std::u16string Caption() const override;
  void SetCaption(std::u16string_view caption) override;

 private:
  bool sizedToText_;
};

class QtButton : public QtControl<Button, QPushButton> {
 public:
  explicit QtButton(QWidget& window);
  std::u16string Caption() const override;
  void SetCaption(std::u16string_view caption);
};

// A vertical QScrollBar keeps the ScrollBar contract itself: it bounds its value to its range
// and signals every change, whoever made it.
class QtScrollBar : public QtControl<ScrollBar, QScrollBar> {
 public:
  explicit QtScrollBar(QWidget& window);
  int Value() const override;
  void SetValue(int value) override;
  int Min() const override;
  int Max() const override;
  void SetRange(int min, int max) override;
};

class QtListBox : public QtControl<ListBox, StatusListWidget> {
 public:
  // widthTwips: the width the list was placed with.
  QtListBox(QWidget& window, int widthTwips);
  void AddItem(std::u16string_view text) override;
  int Count() const override;
  void SetTopIndex(int index) override;
  int WidthTwips() const override { return widthTwips_; }
  void SetHorizontalExtent(int pixels) override;

 private:
  int widthTwips_;
};

}  // namespace quillmere::platform
