// The pieces of a comparison run without a window: a view that records status lines and
// messages, the line format on a fake clock, the message destinations, the walk's scratch and
// a run context.
#pragma once

#include <string>
#include <vector>

#include "catalogue/RunContext.h"
#include "output/LineFormat.h"
#include "output/Output.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"

namespace quillmere::test {

class TestBench {
 public:
  TestBench();

  RecordingView view;
  FakeClock clock;
  LineFormat format;
  Output output;
  WalkScratch scratch;
  bool closing = false;
  RunContext context;

  const std::vector<std::u16string>& StatusLines() const { return view.StatusLines; }
  const std::vector<ShownMessage>& Messages() const { return view.Messages; }
};

// The text after the timestamp of a status line: from its first ": " on.
std::u16string WithoutTimestamp(const std::u16string& line);

}  // namespace quillmere::test
