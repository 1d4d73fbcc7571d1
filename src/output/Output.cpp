// The message destinations shared by the whole program.
#include "output/Output.h"

#include <utility>

#include "output/TextOutput.h"

namespace quillmere {

namespace {

using LineWriter = bool (*)(platform::FileHandle, std::u16string_view);

void WriteTracked(LineWriter write, const platform::OwnedFile& file, std::u16string_view text,
                  bool& failed) {
  if (file.IsOpen() && !write(file.Get(), text)) failed = true;
}

}  // namespace

void Output::SetLog(platform::OwnedFile log) {
  log_ = std::move(log);
}

void Output::SetReport(platform::OwnedFile report) {
  report_ = std::move(report);
}

void Output::AddStatus(std::u16string_view text) {
  view_.AddStatusLines({text});
}

void Output::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  view_.AddStatusLines(lines);
}

void Output::BeginReport() {
  if (!WriteByteOrderMark(report_.Get())) reportWriteFailed_ = true;
}

void Output::WriteLog(std::u16string_view text) {
  // Other runs may be appending to the log at the same time.
  WriteTracked(AppendLine, log_, text, logWriteFailed_);
}

void Output::WriteReport(std::u16string_view text) {
  WriteTracked(WriteLine, report_, text, reportWriteFailed_);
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
