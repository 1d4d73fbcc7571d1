// Where every message goes: the log, the report of the pair being compared, and the status
// list. Keeps count of lines that could not be written, so no loss goes unnoticed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/TextFile.h"
#include "platform/Toolkit.h"

namespace quillmere {

class Output {
 public:
  Output(platform::ListBox& statusList, platform::Clock& clock, const platform::Locale& locale);

  platform::FileHandle LogHandle = platform::kNoFile;
  platform::FileHandle ReportHandle = platform::kNoFile;

  std::u16string Timestamp() const;
  std::u16string FormatCount(std::int64_t n) const;
  // How an elapsed time ends a timing line: "(" + the grouped count + " milliseconds).".
  std::u16string Milliseconds(std::uint32_t ms) const;

  // Appends one line to the status list and scrolls it.
  void AddStatus(std::u16string_view text);
  // Appends several lines and scrolls once, after the last.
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

  // How many failed system calls ReportApiError has recorded.
  int ApiErrorCount() const { return apiErrorCount_; }
  void CountApiError() { ++apiErrorCount_; }

 private:
  void ScrollToNewest();

  platform::ListBox& statusList_;
  platform::Clock& clock_;
  const platform::Locale& locale_;
  platform::DigitGrouping grouping_;
  bool logWriteFailed_ = false;
  bool reportWriteFailed_ = false;
  int apiErrorCount_ = 0;
};

}  // namespace quillmere
