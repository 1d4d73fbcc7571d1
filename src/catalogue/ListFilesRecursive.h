// Walking a drive's tree into its catalogue: every file's RelativePath and attribute key.
#pragma once

#include <string>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/RunContext.h"

namespace quillmere {

enum class WalkOutcome {
  Walked,     // every folder was listed or reported
  DriveGone,  // the drive went away: found when a listing failed (nothing was reported for it)
              // or when the walk ended
  Cancelled,  // the window closed during a yield
};

// Appends every file below searchRoot (a letter, ":", a path ending in the separator) to the
// catalogue, depth-first: a directory's files in listing order, then each subdirectory's whole
// tree in listing order. A directory that cannot be listed is reported and skipped, unless
// the drive itself cannot be accessed any more: then the walk stops. Yields once per entry
// listed; the walk stops at once when the window closed meanwhile.
WalkOutcome ListFilesRecursive(const std::u16string& searchRoot, DriveCatalogue& catalogue,
                               const RunContext& context);

}  // namespace quillmere
