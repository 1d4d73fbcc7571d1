// The message destinations shared by the whole program.
#include "output/Output.h"

#include <iterator>
#include <utility>

#include "output/TextOutput.h"

namespace quillmere {

void Output::SetLog(platform::OwnedFile log) {
  log_ = std::move(log);
}

void Output::SetReport(platform::OwnedFile report) {
  // Closing first sends the gathered lines to the old report; after the move they would land in
  // the new file.
  CloseReport();
  report_ = std::move(report);
}

void Output::SetReportLines(std::function<void(std::u16string_view)> lines) {
  CloseReport();
  reportLines_ = std::move(lines);
}

void Output::CloseReport() {
  // Must come before the file closes: without an open file the block is cleared unwritten, and the
  // last lines would be lost.
  WriteReportBlock();
  report_.Close();
  reportLines_ = nullptr;
}

void Output::WriteReportBlock() {
  if (report_.IsOpen() && !reportBlock_.empty() &&
      !platform::WriteBytes(report_.Get(), reportBlock_.data(), reportBlock_.size())) {
    reportWriteFailed_ = true;
  }
  // Cleared after a failed write too, so those lines are not retried.
  reportBlock_.clear();
}

void Output::AddStatus(std::u16string_view text) {
  view_.AddStatusLines({text});
}

void Output::AddStatusLines(std::initializer_list<std::u16string_view> lines) {
  view_.AddStatusLines(lines);
}

void Output::BeginReport() {
  if (!report_.IsOpen()) return;
  reportBlock_.reserve(kReportBlockBytes);
  // Replaces the whole block, so lines gathered before this call would be discarded.
  reportBlock_.assign(std::begin(kByteOrderMark), std::end(kByteOrderMark));
}

void Output::WriteLog(std::u16string_view text) {
  // Other runs may be appending to the log at the same time.
  if (log_.IsOpen() && !AppendLine(log_.Get(), text)) logWriteFailed_ = true;
}

void Output::WriteReport(std::u16string_view text) {
  if (reportLines_) {
    reportLines_(text);
    return;
  }
  if (!report_.IsOpen()) return;
  AppendLineBytes(text, reportBlock_);
  // A line of n units adds 2n + 4 bytes: a block of 262,140 bytes given 10 units reaches 262,164
  // and goes out whole, with no line split between blocks.
  if (reportBlock_.size() >= kReportBlockBytes) WriteReportBlock();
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
