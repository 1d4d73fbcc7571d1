// A run's view that records what the run showed: status lines (and how they were grouped),
// messages, the file counter; each yield can run a hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "output/RunView.h"

namespace quillmere::test {

struct ShownMessage {
  std::u16string Prompt;
  platform::MessageIcon Icon;
  std::u16string Title;
  std::int32_t Error = 0;
};

class RecordingView : public RunView {
 public:
  void DoEvents() override {
    if (OnYield) OnYield();
  }
  void ShowFileCounter(bool visible) override { CounterVisible = visible; }
  void SetFileCount(std::int64_t count) override { FileCount = count; }
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override {
    StatusLines.insert(StatusLines.end(), lines.begin(), lines.end());
    BatchSizes.push_back(lines.size());
  }
  void ShowMessage(const RunMessage& message) override {
    Messages.push_back({std::u16string(message.Prompt), message.Icon, std::u16string(message.Title),
                        message.Error});
  }

  void DriveGone(std::u16string_view letter, std::u16string_view) override {
    GoneDrives.emplace_back(letter);
  }
  void ContentCompared(std::int64_t compared, std::int64_t total) override {
    BytesCompared = compared;
    BytesToCompare = total;
  }

  std::function<void()> OnYield;
  bool CounterVisible = false;
  std::int64_t FileCount = 0;
  // The bytes compared, of the bytes to compare, when the view last heard of them.
  std::int64_t BytesCompared = 0;
  std::int64_t BytesToCompare = 0;
  std::vector<std::u16string> StatusLines;
  // How many lines each call brought: a view brings the last of a call into view.
  std::vector<std::size_t> BatchSizes;
  std::vector<ShownMessage> Messages;
  std::vector<std::u16string> GoneDrives;  // the letters of the drives that went away
};

}  // namespace quillmere::test
