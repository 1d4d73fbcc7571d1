// What a comparison shows, shown in the window's controls.
#include "app/WindowView.h"

namespace quillmere {

WindowView::WindowView(platform::Toolkit& toolkit, const LineFormat& format, platform::Clock& clock)
    : toolkit_(toolkit),
      controls_(toolkit.Controls()),
      format_(format),
      countThrottle_(clock, kFileCountIntervalMs) {}

void WindowView::DoEvents() {
  // The clock is read only for a count that changed: the matching yields once per file.
  if (count_ != shownCount_ && countThrottle_.Due()) ShowCount();
  toolkit_.DoEvents();
}

void WindowView::ShowCount() {
  controls_.txtFileCount->SetText(format_.FormatCount(count_));
  shownCount_ = count_;
}

void WindowView::ShowFileCounter(bool visible) {
  if (!visible && count_ != shownCount_) ShowCount();
  controls_.lblFileCount->SetVisible(visible);
  controls_.txtFileCount->SetVisible(visible);
}

void WindowView::SetFileCount(std::int64_t count) {
  count_ = count;
}

void WindowView::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  platform::ListBox& list = *controls_.lstStatus;
  for (std::u16string_view line : lines) list.AddItem(line);
  // The index counts from 0: with 12 items in the list, the last is 11.
  list.SetTopIndex(list.Count() - 1);
}

void WindowView::ShowMessage(const RunMessage& message) {
  toolkit_.ShowMessage(message.Prompt, message.Icon, message.Title);
}

}  // namespace quillmere
