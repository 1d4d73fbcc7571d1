// The windowless toolkit: controls in memory, output through hooks.
#include "platform/headless/HeadlessToolkit.h"

namespace quillmere::platform {

// Wires the in-memory controls to the form's table of control pointers and passes on what a window
// would show. The constructor fills that table and sets the captions; afterwards clicks, status
// lines, messages and yields each reach their hook or handler only if one is set.
void HeadlessButton::Click() {
  if (Enabled() && OnClick) OnClick();
}

void HeadlessListBox::AddItem(std::u16string_view text) {
  items_.emplace_back(text);
  if (toolkit_->OnStatusLine) toolkit_->OnStatusLine(text);
}

void HeadlessListBox::SetTopIndex(int index) {
  // An index outside the list changes nothing, so the last valid one stays.
  if (index >= 0 && index < Count()) topIndex_ = index;
}

// Attaches controls of different types in one call, in the order given.
template <class... Attachable>
void HeadlessToolkit::AttachAll(Attachable&... controls) {
  (controls.Attach(*this), ...);
}

HeadlessToolkit::HeadlessToolkit() {
  for (int i = 0; i < kPairRows; ++i) {
    // These are addresses of the toolkit's own members, so the toolkit must stay where it was
    // built.
    controls_.rows[i] = {&chkCompare_[i], &txtFirst_[i],  &VFirst_[i],
                         &lblWith_[i],    &txtSecond_[i], &vSecond_[i]};
    AttachAll(chkCompare_[i], txtFirst_[i], VFirst_[i], lblWith_[i], txtSecond_[i], vSecond_[i]);
    lblWith_[i].SetCaption(layout::kWithCaption);
  }
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    buttons_[b].SetCaption(layout::kButtonCaptions[b]);
    // The member pointer picks the field of controls_ that button b fills.
    controls_.*layout::kButtonMembers[b] = &buttons_[b];
    buttons_[b].Attach(*this);
  }
  controls_.lblProgress = &lblProgress_;
  controls_.lblFileCount = &lblFileCount_;
  controls_.txtFileCount = &txtFileCount_;
  controls_.lstStatus = &lstStatus_;
  lblProgress_.SetCaption(layout::kProgressCaption);
  lblFileCount_.SetCaption(layout::kFileCountCaption);

  AttachAll(lblProgress_, lblFileCount_, txtFileCount_, lstStatus_);
}

void HeadlessToolkit::ShowMessage(std::u16string_view prompt, MessageIcon icon,
                                  std::u16string_view title) {
  // Without a hook the message is dropped.
  if (OnMessage) OnMessage(prompt, icon, title);
}

void HeadlessToolkit::DoEvents() {
  if (OnDoEvents) OnDoEvents();
}

}  // namespace quillmere::platform
