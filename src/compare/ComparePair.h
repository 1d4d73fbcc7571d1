// Comparing one pair of drives from its report file to its count lines: what the window's
// comparison run does for each checked row, and what the command-line runner does once.
#pragma once

#include <string_view>

#include "catalogue/RunContext.h"
#include "compare/MatchCatalogues.h"
#include "output/Stopwatch.h"

namespace quillmere {

enum class PairOutcome {
  Compared,
  ReportNotCreated,  // the user has been told; the run ends
  DriveGone,         // a drive went away during its walk: the pair ends with no outcome
  Cancelled,         // the window closed during a yield
};

struct PairResult {
  PairOutcome Outcome = PairOutcome::Compared;
  MatchCounts Counts;
};

// "Attributes-" + a + "-" + b + ".txt", in the current directory.
std::u16string ReportFileName(std::u16string_view a, std::u16string_view b);

// Compares drive a with drive b. pairStopwatch runs from the start of the pair's turn. The
// report is closed when this returns, or is left by a runtime failure.
PairResult ComparePair(std::u16string_view a, std::u16string_view b, const Stopwatch& pairStopwatch,
                       const RunContext& context);

}  // namespace quillmere
