// Matching two drives' sorted catalogues by path: a report line for every file on one drive
// only and every file whose attributes differ, then the pair's six count lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/RunContext.h"
#include "output/Output.h"

namespace quillmere {

struct MatchCounts {
  std::int64_t OnlyOnACount = 0;
  std::int64_t OnlyOnBCount = 0;
  std::int64_t DifferentCount = 0;
  std::int64_t IdenticalCount = 0;
  // Of the different files, those that differ in their creation time alone.
  std::int64_t CreationTimeOnlyCount = 0;
  // Of the different files, those whose attributes agree and whose bytes do not (--verify).
  std::int64_t ContentOnlyCount = 0;
  // The pairs whose bytes were to be read, those that could not be included.
  std::int64_t ToReadCount = 0;
  bool NoDifferences = true;
};

// Writes the report's header line and body. The smaller catalogue is probed (B on a tie).
// False when the window closed during a yield.
bool MatchCatalogues(DriveCatalogue& catA, DriveCatalogue& catB, std::u16string_view a,
                     std::u16string_view b, std::u16string_view pairHeader, MatchCounts& counts,
                     const RunContext& context);

// The six count lines: to the log, then the report, then the status list; and where some
// files differ in their creation time alone, how many, to the log and the status list.
void WriteSummary(const DriveCatalogue& catA, const DriveCatalogue& catB, std::u16string_view a,
                  std::u16string_view b, const MatchCounts& counts, const RunContext& context);

}  // namespace quillmere
