// The pieces of a comparison run without a window: a headless toolkit that records status
// lines and message boxes, the message destinations, the walk's scratch and a run context.
#pragma once

#include <string>
#include <vector>

#include "catalogue/RunContext.h"
#include "output/Output.h"
#include "platform/headless/HeadlessToolkit.h"
#include "support/FakeClock.h"

namespace quillmere::test {

struct ShownMessage {
  std::u16string Prompt;
  platform::MessageIcon Icon;
  std::u16string Title;
};

class TestBench {
 public:
  TestBench();

  platform::HeadlessToolkit toolkit;
  FakeClock clock;
  Output output;
  WalkScratch scratch;
  bool closing = false;
  RunContext context;
  std::vector<ShownMessage> messages;

  const std::vector<std::u16string>& StatusLines() { return toolkit.StatusList().Items(); }
};

// The text after the timestamp of a status line: from its first ": " on.
std::u16string WithoutTimestamp(const std::u16string& line);

}  // namespace quillmere::test
