// Standard output and standard error of quillmere-compare.
#include "runner/Console.h"

#include "output/ErrorReport.h"
#include "output/NameText.h"
#include "platform/Process.h"
#include "platform/SystemError.h"
#include "runner/CommandLine.h"

namespace quillmere {

namespace {

// Writes the runner's lines and errors. Print and PrintUtf8 pass each result to Printed, which on
// the first failure sets outputFailed_ for good and reports it on standard error.
constexpr std::u16string_view kParagraphBreak = u"\r\n\r\n";

}  // namespace

void Console::Print(std::u16string_view line) {
  if (!outputFailed_) Printed(platform::PrintLine(line));
}

void Console::PrintUtf8(std::string_view line) {
  if (!outputFailed_) Printed(platform::PrintUtf8Line(line));
}

void Console::Printed(bool whole) {
  if (whole) return;
  outputFailed_ = true;
  PrintError(u"standard output: " + FormatApiError(platform::SavedError()));
}

void PrintError(std::u16string_view message) {
  platform::PrintErrorLine(kProgramName + (u": " + std::u16string(message)));
}

std::u16string MessageLine(std::u16string_view prompt, std::int32_t error) {
  std::u16string line(prompt);
  for (std::size_t at; (at = line.find(kParagraphBreak)) != std::u16string::npos;) {
    // Spaces before the break are dropped with it: "Cannot open \r\n\r\nx.txt" becomes "Cannot
    // open: x.txt".
    std::size_t start = at;
    while (start > 0 && line[start - 1] == u' ') --start;
    line.replace(start, at + kParagraphBreak.size() - start, u": ");
  }
  if (error != 0) {
    // A closing full stop gives way to the colon before the system's text.
    if (line.ends_with(u'.')) line.pop_back();
    line += u": " + FormatApiError(error);
  }
  return EscapedName(line);
}

}  // namespace quillmere
