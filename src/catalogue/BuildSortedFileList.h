// One drive's catalogue for one comparison: walked, indexed and sorted by path, each phase
// reported with its duration in the status list and the log.
#pragma once

#include <string>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/ListFilesRecursive.h"
#include "catalogue/RunContext.h"

namespace quillmere {

// walk is the drive's walk, under way, letter the drive letter of the messages. Anything but
// Walked is the walk's own outcome: the catalogue is left unsorted, without the messages that
// follow the walk.
WalkOutcome BuildSortedFileList(DriveWalk& walk, std::u16string_view letter,
                                DriveCatalogue& catalogue, const RunContext& context);

}  // namespace quillmere
