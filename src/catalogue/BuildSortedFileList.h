// One drive's catalogue for one comparison: walked, indexed and sorted by path, each phase
// reported with its duration in the status list and the log.
#pragma once

#include <string>

#include "catalogue/CatalogueBuilder.h"
#include "catalogue/RunContext.h"

namespace quillmere {

// builder takes the drive's walk into its catalogue and sorts it; letter is the drive letter
// of the messages. This thread reports each phase and each failure in its turn, and yields to
// the window while it waits. Anything but Walked is the walk's own outcome: the catalogue is
// left unsorted, without the messages that follow the walk.
WalkOutcome BuildSortedFileList(CatalogueBuilder& builder, const DriveWalk& walk,
                                std::u16string_view letter, const RunContext& context);

}  // namespace quillmere
