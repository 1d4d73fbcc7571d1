// Status lines and messages of a comparison, printed, with the progress line out of their way.
#include "runner/ConsoleView.h"

#include "platform/Process.h"

namespace quillmere {

void ConsoleView::ShowFileCounter(bool visible) {
  if (visible) progress_.StartDrive();
}

void ConsoleView::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  if (status_ == StatusLines::Nowhere) return;
  progress_.MakeWayForOutput();
  for (std::u16string_view line : lines) {
    if (status_ == StatusLines::StandardOutput) {
      console_.Print(line);
    } else {
      platform::PrintErrorLine(line);
    }
  }
}

void ConsoleView::ShowMessage(const RunMessage& message) {
  progress_.Clear();
  PrintError(MessageLine(message.Prompt, message.Error));
}

}  // namespace quillmere
