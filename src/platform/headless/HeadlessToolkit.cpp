// The windowless toolkit: controls in memory, output through hooks.
#include "platform/headless/HeadlessToolkit.h"

#include "platform/FormLayout.h"

namespace quillmere::platform {

void HeadlessButton::Click() {
  if (Enabled() && OnClick) OnClick();
}

void HeadlessScrollBar::SetValue(int value) {
  if (value == value_) return;
  value_ = value;
  if (OnChange) OnChange();
}

void HeadlessScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
}

void HeadlessListBox::AddItem(std::u16string_view text) {
  items_.emplace_back(text);
  if (toolkit_->OnStatusLine) toolkit_->OnStatusLine(text);
}

template <class... Attachable>
void HeadlessToolkit::AttachAll(Attachable&... controls) {
  (controls.Attach(*this), ...);
}

HeadlessToolkit::HeadlessToolkit() {
  for (int i = 0; i < kPairRows; ++i) {
    controls_.rows[i] = {&chkCompare_[i], &txtFirst_[i],  &VFirst_[i],
                         &lblWith_[i],    &txtSecond_[i], &vSecond_[i]};
    AttachAll(chkCompare_[i], txtFirst_[i], VFirst_[i], lblWith_[i], txtSecond_[i], vSecond_[i]);
    lblWith_[i].SetCaption(layout::kWithCaption);
  }
  controls_.btnClearAll = &btnClearAll_;
  controls_.btnSelectAll = &btnSelectAll_;
  controls_.btnRefreshDriveList = &btnRefreshDriveList_;
  controls_.btnByeBye = &btnByeBye_;
  controls_.btnRunMe = &btnRunMe_;
  controls_.lblProgress = &lblProgress_;
  controls_.lblFileCount = &lblFileCount_;
  controls_.txtFileCount = &txtFileCount_;
  controls_.lstStatus = &lstStatus_;

  HeadlessButton* buttons[] = {&btnClearAll_, &btnSelectAll_, &btnRefreshDriveList_, &btnByeBye_,
                               &btnRunMe_};
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    buttons[b]->SetCaption(layout::kButtonCaptions[b]);
  }
  lblProgress_.SetCaption(layout::kProgressCaption);
  lblFileCount_.SetCaption(layout::kFileCountCaption);

  AttachAll(btnClearAll_, btnSelectAll_, btnRefreshDriveList_, btnByeBye_, btnRunMe_, lblProgress_,
            lblFileCount_, txtFileCount_, lstStatus_);
}

void HeadlessToolkit::ShowMessage(std::u16string_view prompt, MessageIcon icon,
                                  std::u16string_view title) {
  if (OnMessage) OnMessage(prompt, icon, title);
}

void HeadlessToolkit::DoEvents() {
  if (OnDoEvents) OnDoEvents();
}

}  // namespace quillmere::platform
