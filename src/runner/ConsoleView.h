// The comparison's view on the command line: status lines on standard output, messages on
// standard error; nothing to yield to and no counter to show.
#pragma once

#include "output/RunView.h"
#include "runner/Console.h"

namespace quillmere {

class ConsoleView : public RunView {
 public:
  explicit ConsoleView(Console& console) : console_(console) {}

  void DoEvents() override {}
  void ShowFileCounter(bool) override {}
  void SetFileCount(std::int64_t) override {}
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override;
  void ShowMessage(const RunMessage& message) override;

 private:
  Console& console_;
};

}  // namespace quillmere
