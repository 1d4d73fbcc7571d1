// The message destinations shared by the whole program.
#include "output/Output.h"

#include "output/Formats.h"
#include "output/TextOutput.h"

namespace quillmere {

namespace {

using LineWriter = bool (*)(platform::FileHandle, std::u16string_view);

void WriteTracked(LineWriter write, platform::FileHandle file, std::u16string_view text,
                  bool& failed) {
  if (file != platform::kNoFile && !write(file, text)) failed = true;
}

}  // namespace

Output::Output(platform::ListBox& statusList, platform::Clock& clock,
               const platform::Locale& locale)
    : statusList_(statusList), clock_(clock), locale_(locale), grouping_(locale.Grouping()) {}

std::u16string Output::Timestamp() const {
  return quillmere::Timestamp(clock_.LocalNow(), locale_);
}

std::u16string Output::FormatCount(std::int64_t n) const {
  return quillmere::FormatCount(n, grouping_);
}

std::u16string Output::Milliseconds(std::uint32_t ms) const {
  // Appended piece by piece: "literal" + temporary trips a false -Wrestrict in GCC 12.
  std::u16string text = u"(";
  text += FormatCount(ms);
  text += u" milliseconds).";
  return text;
}

void Output::AddStatus(std::u16string_view text) {
  AddStatusLines({text});
}

void Output::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  for (std::u16string_view line : lines) statusList_.AddItem(line);
  ScrollToNewest();
}

void Output::ScrollToNewest() {
  statusList_.SetTopIndex(statusList_.Count() - 1);
}

void Output::BeginReport() {
  if (!WriteByteOrderMark(ReportHandle)) reportWriteFailed_ = true;
}

void Output::WriteLog(std::u16string_view text) {
  // Other runs may be appending to the log at the same time.
  WriteTracked(AppendLine, LogHandle, text, logWriteFailed_);
}

void Output::WriteReport(std::u16string_view text) {
  WriteTracked(WriteLine, ReportHandle, text, reportWriteFailed_);
}

void Output::LogAndShow(std::u16string_view text) {
  WriteLog(text);
  AddStatus(text);
}

void Output::ClearWriteFailures() {
  logWriteFailed_ = false;
  reportWriteFailed_ = false;
}

}  // namespace quillmere
