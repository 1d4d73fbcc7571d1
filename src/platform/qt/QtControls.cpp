// The Qt controls: each forwards to its widget, and its widget's signal to its event.
#include "platform/qt/QtControls.h"

#include "platform/qt/QtText.h"

namespace quillmere::platform {

// Text passes through ToQString and FromQString on its way to and from the widgets, and most calls
// act at once. The text box differs: it keeps the newest text in text_ and shows it later from the
// event loop. OnClick and OnChange are looked up when the signal arrives, so they can be set after
// construction.
bool QtCheckBox::Checked() const {
  return widget_->isChecked();
}

void QtCheckBox::SetChecked(bool checked) {
  widget_->setChecked(checked);
}

std::u16string QtCheckBox::Caption() const {
  return FromQString(widget_->text());
}

void QtCheckBox::SetCaption(std::u16string_view caption) {
  widget_->setText(ToQString(caption));
}

QtTextBox::QtTextBox(QWidget& window) : QtControl(window) {
  widget_->setReadOnly(true);
}

void QtTextBox::SetText(std::u16string_view text) {
  if (text == text_) return;
  text_ = text;
  // The show already queued reads text_ when it runs. Setting A, B and C before the event loop
  // gets its turn posts one call, which shows C.
  if (showPosted_) return;
  showPosted_ = true;
  QMetaObject::invokeMethod(
      widget_, [this] { ShowText(); }, Qt::QueuedConnection);
}

void QtTextBox::ShowText() {
  // Cleared so that the next changed text posts a show again; left true, the box would stay at
  // this text.
  showPosted_ = false;
  widget_->setText(ToQString(text_));
}

void QtTextBox::SetToolTip(std::u16string_view tip) {
  widget_->setToolTip(ToQString(tip));
}

QtLabel::QtLabel(QWidget& window, bool sizedToText)
    : QtControl(window), sizedToText_(sizedToText) {}

std::u16string QtLabel::Caption() const {
  return FromQString(widget_->text());
}

void QtLabel::SetCaption(std::u16string_view caption) {
  widget_->setText(ToQString(caption));
  if (sizedToText_) widget_->adjustSize();
}

QtButton::QtButton(QWidget& window) : QtControl(window) {
  QObject::connect(widget_, &QPushButton::clicked, widget_, [this] {
    if (OnClick) OnClick();
  });
}

std::u16string QtButton::Caption() const {
  return FromQString(widget_->text());
}

void QtButton::SetCaption(std::u16string_view caption) {
  widget_->setText(ToQString(caption));
}

QtScrollBar::QtScrollBar(QWidget& window) : QtControl(window) {
  widget_->setOrientation(Qt::Vertical);
  // With this range the value stays 0 until SetRange widens it.
  widget_->setRange(0, 0);
  widget_->setSingleStep(1);
  widget_->setPageStep(1);
  // The user steps it with the arrow keys, so it takes the focus like the other controls.
  widget_->setFocusPolicy(Qt::StrongFocus);
  // Also fires when code changes the value, not just the user, so OnChange runs inside SetValue;
  // setting the present value again fires nothing.
  QObject::connect(widget_, &QScrollBar::valueChanged, widget_, [this] {
    if (OnChange) OnChange();
  });
}

int QtScrollBar::Value() const {
  return widget_->value();
}

void QtScrollBar::SetValue(int value) {
  widget_->setValue(value);
}

int QtScrollBar::Min() const {
  return widget_->minimum();
}

int QtScrollBar::Max() const {
  return widget_->maximum();
}

void QtScrollBar::SetRange(int min, int max) {
  // Qt pulls the value into the new range: a value of 5 under a range of 0 to 3 becomes 3, and
  // OnChange runs.
  widget_->setRange(min, max);
}

QtListBox::QtListBox(QWidget& window, int widthTwips)
    : QtControl(window), widthTwips_(widthTwips) {}

void QtListBox::AddItem(std::u16string_view text) {
  widget_->addItem(ToQString(text));
}

int QtListBox::Count() const {
  return widget_->count();
}

void QtListBox::SetTopIndex(int index) {
  widget_->SetTopIndex(index);
}

void QtListBox::SetHorizontalExtent(int pixels) {
  widget_->SetHorizontalExtent(pixels);
}

}  // namespace quillmere::platform
