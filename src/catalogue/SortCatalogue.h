// Ordering a catalogue's paths: the order of QuickSortIndex made total, found without comparing
// whole paths where the locale allows.
#pragma once

#include "catalogue/DriveCatalogue.h"
#include "catalogue/FolderTreeOrder.h"

namespace quillmere {

// Sets catalogue.Order (0, 1, 2, ... on entry) to the catalogue's paths in ascending TextCompare
// order under its locale, those that are the same name in the order of their code units as
// written: the one order of its paths, however they were found. Folders are ordered on as many
// threads as CrewSize(threads, files) gives.
void SortCatalogue(DriveCatalogue& catalogue, int threads);
// The same for a catalogue whose files tree took as they were added, where its locale orders
// paths by their folder tree: Order need not be set up on entry.
void SortCatalogue(DriveCatalogue& catalogue, int threads, FolderTreeResolver& tree);

}  // namespace quillmere
