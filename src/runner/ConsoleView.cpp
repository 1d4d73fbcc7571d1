// Status lines and messages of a comparison, printed.
#include "runner/ConsoleView.h"

namespace quillmere {

void ConsoleView::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  for (std::u16string_view line : lines) console_.Print(line);
}

void ConsoleView::ShowMessage(const RunMessage& message) {
  PrintError(MessageLine(message.Prompt, message.Error));
}

}  // namespace quillmere
