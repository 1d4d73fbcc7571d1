// The comparison's view on the command line: status lines on standard output (unless JSON
// or the report goes there instead), messages on standard error, and the progress line's file
// counts; nothing to yield to but the user's request to stop.
#pragma once

#include "output/RunView.h"
#include "runner/Console.h"
#include "runner/JsonLines.h"
#include "runner/ProgressLine.h"

namespace quillmere {

// Where the status lines go.
enum class StatusLines { StandardOutput, StandardError, Nowhere };

class ConsoleView : public RunView {
 public:
  // json, where not null, hears of every file or folder that could not be read.
  ConsoleView(Console& console, StatusLines status, ProgressLine& progress, JsonLines* json)
      : console_(console), status_(status), progress_(progress), json_(json) {}

  // Notes a request to stop (Ctrl-C, a signal to end the program) that came meanwhile.
  void DoEvents() override;
  // Whether a request to stop came: the run stops at its next step.
  const bool& Stopping() const { return stopping_; }
  void ShowFileCounter(bool visible) override;
  void SetFileCount(std::int64_t count) override { progress_.Listed(count); }
  void ContentCompared(std::int64_t compared, std::int64_t total) override {
    progress_.Compared(compared, total);
  }
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override;
  void ShowMessage(const RunMessage& message) override;
  // Names item on standard error, with the system's text, and in the JSON.
  void CouldNotRead(std::u16string_view item, std::int32_t error) override;
  // Says message on standard error, and in the JSON.
  void DriveGone(std::u16string_view letter, std::u16string_view message) override;

 private:
  Console& console_;
  StatusLines status_;
  ProgressLine& progress_;
  JsonLines* json_;
  bool stopping_ = false;
};

}  // namespace quillmere
