// One drive's catalogue for one comparison: walked, indexed and sorted by path, each phase
// reported with its duration in the status list and the log.
#pragma once

#include <string>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/RunContext.h"

namespace quillmere {

// root is the drive root (letter, ":" and the separator), letter the drive letter of the
// messages. False when the window closed during the walk.
bool BuildSortedFileList(const std::u16string& root, std::u16string_view letter,
                         DriveCatalogue& catalogue, const RunContext& context);

}  // namespace quillmere
