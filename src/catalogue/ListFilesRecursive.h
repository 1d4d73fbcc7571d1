// Taking a drive's walk into its catalogue: every file's RelativePath and attribute key.
#pragma once

#include <atomic>
#include <functional>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/ListedFolder.h"

namespace quillmere {

// Appends every file of the walk to the catalogue, in the order one thread walking alone
// finds them, depth-first: a folder's files in listing order, then each subfolder's whole
// tree in listing order; and gives failed, in the same order, each folder that could not be
// listed (the walk goes on without it) and each file that could not be read. Where the drive
// itself cannot be accessed any more, the walk ends there. The walk's threads list the
// folders meanwhile; waiting for them, this ends as soon as stop is set (Cancelled). Where
// given, taken is called after each folder's files are in the catalogue.
WalkOutcome ListFilesRecursive(DriveWalk& walk, DriveCatalogue& catalogue,
                               const std::function<void(WalkError&&)>& failed,
                               const std::atomic<bool>& stop,
                               const std::function<void()>& taken = {});

}  // namespace quillmere
