// The windowless test bench.
#include "support/TestBench.h"

#include "platform/FileSystem.h"
#include "platform/Locale.h"

namespace quillmere::test {

// Members are built in the order the class declares them, not the order written here: view and
// clock come before the format and output made from them, and context comes last.
TestBench::TestBench()
    : format(clock, platform::UserLocale()), output(view), context{output, format,
                                                                   view,   scratch,
                                                                   clock,  StopwatchCalibration{},
                                                                   closing} {
  // As a pair reads it when it starts.
  scratch.OffsetFromUtc = platform::CurrentUtcOffset();
}

std::u16string WithoutTimestamp(const std::u16string& line) {
  // The space matters: in "10:30:05: done" the colons inside the time are passed over, leaving ":
  // done".
  const auto colon = line.find(u": ");
  return colon == std::u16string::npos ? line : line.substr(colon);
}

}  // namespace quillmere::test
