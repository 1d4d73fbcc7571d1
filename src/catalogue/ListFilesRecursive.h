// Taking a drive's walk into its catalogue: every file's RelativePath and attribute key.
#pragma once

#include "catalogue/DriveCatalogue.h"
#include "catalogue/ListedFolder.h"
#include "catalogue/RunContext.h"

namespace quillmere {

// Appends every file of the walk to the catalogue, in the order one thread walking alone
// finds them, depth-first: a folder's files in listing order, then each subfolder's whole
// tree in listing order; and reports, in the same order, each folder that could not be
// listed (the walk goes on without it) and each file that could not be read. Where the
// drive itself cannot be accessed any more, the walk ends there. The walk's threads list the
// folders meanwhile; waiting for them, this thread yields to the window, and stops as soon as
// the window has closed.
WalkOutcome ListFilesRecursive(DriveWalk& walk, DriveCatalogue& catalogue,
                               const RunContext& context);

}  // namespace quillmere
