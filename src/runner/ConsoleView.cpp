// Status lines and messages of a comparison, printed, with the progress line out of their way.
#include "runner/ConsoleView.h"

#include "output/ErrorReport.h"
#include "output/NameText.h"
#include "platform/Interrupt.h"
#include "platform/Process.h"

namespace quillmere {

void ConsoleView::DoEvents() {
  // Nothing here sets the flag back, so a stop once seen holds for the rest of the run. Stopping()
  // hands out a reference to it, so a holder sees the change without calling again.
  if (platform::InterruptSignal() != 0) stopping_ = true;
}

void ConsoleView::ShowFileCounter(bool visible) {
  // False is ignored, so the line keeps the counts listed so far.
  if (visible) progress_.StartDrive();
}

void ConsoleView::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  // Leaves before the progress line is disturbed, since nothing will be printed.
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

void ConsoleView::CouldNotRead(std::u16string_view item, std::int32_t error) {
  const std::u16string text = FormatApiError(error);
  if (json_ != nullptr) {
    progress_.MakeWayForOutput();
    json_->Unreadable(item, text);
  }
  // Needed even after the JSON branch: the message must not be appended to a progress line still
  // standing on the terminal.
  progress_.Clear();
  PrintError(EscapedName(item) + u": " + text);
}

void ConsoleView::DriveGone(std::u16string_view letter, std::u16string_view message) {
  if (json_ != nullptr) {
    progress_.MakeWayForOutput();
    json_->DriveGone(letter, message);
  }
  progress_.Clear();
  PrintError(message);
}

void ConsoleView::ShowMessage(const RunMessage& message) {
  progress_.Clear();
  PrintError(MessageLine(message.Prompt, message.Error));
}

}  // namespace quillmere
