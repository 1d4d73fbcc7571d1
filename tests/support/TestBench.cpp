// The windowless test bench.
#include "support/TestBench.h"

#include "platform/FileSystem.h"
#include "platform/Locale.h"

namespace quillmere::test {

TestBench::TestBench()
    : output(*toolkit.Controls().lstStatus, clock, platform::UserLocale()),
      context{output, toolkit, scratch, clock, StopwatchCalibration{}, closing} {
  // As a pair reads it when it starts.
  scratch.OffsetFromUtc = platform::CurrentUtcOffset();
  toolkit.OnMessage = [this](std::u16string_view prompt, platform::MessageIcon icon,
                             std::u16string_view title) {
    messages.push_back({std::u16string(prompt), icon, std::u16string(title)});
  };
}

std::u16string WithoutTimestamp(const std::u16string& line) {
  const auto colon = line.find(u": ");
  return colon == std::u16string::npos ? line : line.substr(colon);
}

}  // namespace quillmere::test
