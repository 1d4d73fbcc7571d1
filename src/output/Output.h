// Where every message goes: the log, the report of the pair being compared, and the status
// lines of the run's view. Log lines are written as they happen, for others read the log
// while runs go on; report lines go out in blocks. Keeps count of lines that could not be
// written, so no loss goes unnoticed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "output/RunView.h"
#include "platform/TextFile.h"

namespace quillmere {

class Output {
 public:
  explicit Output(RunView& view) : view_(view) {}
  ~Output() { CloseReport(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Each takes over an open file, closing the one it held before.
  void SetLog(platform::OwnedFile log);
  void SetReport(platform::OwnedFile report);
  // The report's lines go to lines as they come, until the report is closed.
  void SetReportLines(std::function<void(std::u16string_view)> lines);
  void CloseLog() { log_.Close(); }
  // Writes out the report's last lines, then closes it.
  void CloseReport();

  // Appends one line to the status lines.
  void AddStatus(std::u16string_view text);
  // Appends several lines, brought into view once, after the last.
  void AddStatusLines(std::initializer_list<std::u16string_view> lines);

  // Writes the byte-order mark that opens the newly created report.
  void BeginReport();
  void WriteLog(std::u16string_view text);
  void WriteReport(std::u16string_view text);
  void LogAndShow(std::u16string_view text);

  // Whether a line meant for the open log or report was not written completely since the
  // last ClearWriteFailures. Writes with no file open are not failures: there is no file.
  bool LogWriteFailed() const { return logWriteFailed_; }
  bool ReportWriteFailed() const { return reportWriteFailed_; }
  void ClearWriteFailures();

  // Report lines are gathered up to this many bytes, then written at once.
  static constexpr std::size_t kReportBlockBytes = std::size_t{1} << 18;

  // How many failed system calls ReportApiError has recorded.
  int ApiErrorCount() const { return apiErrorCount_; }
  // Counts a failed system call about item, and tells the view.
  void CountApiError(std::u16string_view item, std::int32_t error) {
    ++apiErrorCount_;
    view_.CouldNotRead(item, error);
  }

 private:
  void WriteReportBlock();

  RunView& view_;
  platform::OwnedFile log_;
  platform::OwnedFile report_;
  std::function<void(std::u16string_view)> reportLines_;
  std::vector<unsigned char> reportBlock_;
  bool logWriteFailed_ = false;
  bool reportWriteFailed_ = false;
  int apiErrorCount_ = 0;
};

}  // namespace quillmere
