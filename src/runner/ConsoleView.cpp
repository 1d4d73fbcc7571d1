// Status lines and messages of a comparison, printed, with the progress line out of their way.
#include "runner/ConsoleView.h"

namespace quillmere {

void ConsoleView::ShowFileCounter(bool visible) {
  if (visible) progress_.StartDrive();
}

void ConsoleView::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  if (!printStatus_) return;
  progress_.MakeWayForOutput();
  for (std::u16string_view line : lines) console_.Print(line);
}

void ConsoleView::ShowMessage(const RunMessage& message) {
  progress_.Clear();
  PrintError(MessageLine(message.Prompt, message.Error));
}

}  // namespace quillmere
