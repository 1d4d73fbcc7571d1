// What cataloguing and comparing need of the window: the message destinations, the toolkit
// (its yield, the file counter, message boxes), the walk's scratch, the clock, and whether
// the window is closing.
#pragma once

#include "output/Output.h"
#include "output/Stopwatch.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Toolkit.h"

namespace quillmere {

// Reused for every entry of every walk; one walk runs at a time.
struct WalkScratch {
  platform::SearchHandle FindHandle = platform::kNoSearch;
  platform::FindRecord Record;
  // Read once when a pair starts: both its drives become local time alike.
  platform::UtcOffset OffsetFromUtc;
  platform::FileTime LocalTime;
  platform::SystemTime Created;
  platform::SystemTime Written;
  std::u16string StoredName;  // a name with its separators replaced (see kSeparatorInName)
};

struct RunContext {
  Output& output;
  platform::Toolkit& toolkit;
  WalkScratch& scratch;
  platform::Clock& clock;
  StopwatchCalibration calibration;
  // Set when the window closes during a yield: the run stops at once, writes nothing more.
  const bool& closing;

  Stopwatch StartStopwatch() const { return Stopwatch(clock, calibration); }
  // Yields to the window; false when the window is closing.
  bool YieldToWindow() const {
    toolkit.DoEvents();
    return !closing;
  }
};

}  // namespace quillmere
