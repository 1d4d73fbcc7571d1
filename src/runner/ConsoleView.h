// The comparison's view on the command line: status lines on standard output (unless JSON
// or the report goes there instead), messages on standard error, and the progress line's file
// counts; nothing to yield to.
#pragma once

#include "output/RunView.h"
#include "runner/Console.h"
#include "runner/ProgressLine.h"

namespace quillmere {

// Where the status lines go.
enum class StatusLines { StandardOutput, StandardError, Nowhere };

class ConsoleView : public RunView {
 public:
  ConsoleView(Console& console, StatusLines status, ProgressLine& progress)
      : console_(console), status_(status), progress_(progress) {}

  void DoEvents() override {}
  void ShowFileCounter(bool visible) override;
  void SetFileCount(std::int64_t count) override { progress_.Listed(count); }
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override;
  void ShowMessage(const RunMessage& message) override;

 private:
  Console& console_;
  StatusLines status_;
  ProgressLine& progress_;
};

}  // namespace quillmere
