// Walking a drive's tree into its catalogue: every file's RelativePath and attribute key.
#pragma once

#include <string>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/RunContext.h"

namespace quillmere {

// Appends every file below searchRoot (a letter, ":", a path ending in the separator) to the
// catalogue, depth-first: a directory's files in listing order, then each subdirectory's whole
// tree in listing order. A directory that cannot be listed is reported and skipped. Yields
// once per entry; false when the window closed meanwhile (the walk stops at once).
bool ListFilesRecursive(const std::u16string& searchRoot, DriveCatalogue& catalogue,
                        const RunContext& context);

// Closes the walk's open search, if any, and marks it closed.
void CloseSearch(WalkScratch& scratch);

}  // namespace quillmere
