// What a comparison shows, shown in the window's controls.
#include "app/WindowView.h"

namespace quillmere {

WindowView::WindowView(platform::Toolkit& toolkit, const LineFormat& format)
    : toolkit_(toolkit), controls_(toolkit.Controls()), format_(format) {}

void WindowView::DoEvents() {
  // Both counts start at 0, so the box is written only when the count differs from the one last
  // shown. However often SetFileCount runs between two yields, it costs at most one SetText.
  if (count_ != shownCount_) {
    controls_.txtFileCount->SetText(format_.FormatCount(count_));
    shownCount_ = count_;
  }
  toolkit_.DoEvents();
}

void WindowView::ShowFileCounter(bool visible) {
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
