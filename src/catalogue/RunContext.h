// What cataloguing and comparing need while they run: where their lines go and how they are
// formatted, the view they yield to and show progress in, the walk's scratch, the clock,
// whether the window is closing, and the command line's options. The walk's threads read its
// options, scratch and entryListed alone; everything else is the run's thread's.
#pragma once

#include <functional>
#include <string>

#include "catalogue/RunOptions.h"
#include "output/LineFormat.h"
#include "output/Output.h"
#include "output/RunView.h"
#include "output/Stopwatch.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace quillmere {

// What a pair's walks share.
struct WalkScratch {
  // Read once when a pair starts: both its drives become local time alike.
  platform::UtcOffset OffsetFromUtc;
};

struct RunContext {
  Output& output;
  const LineFormat& format;
  RunView& view;
  WalkScratch& scratch;
  platform::Clock& clock;
  StopwatchCalibration calibration;
  // Set when the window closes during a yield: the run stops at once, writes nothing more.
  const bool& closing;
  // The command line's options; none for the window.
  const RunOptions* options = nullptr;
  // Where set, called by the walk's threads with each entry listed, before it is looked at:
  // how a test changes a tree at the moment it chooses.
  std::function<void(const platform::FindRecord&)> entryListed = {};

  Stopwatch StartStopwatch() const { return Stopwatch(clock, calibration); }
  // Yields to the window; false when the window is closing.
  bool YieldToWindow() const {
    view.DoEvents();
    return !closing;
  }
};

}  // namespace quillmere
