// Ordering a catalogue's paths: the order QuickSortIndex gives them, found without comparing
// whole paths where the locale allows.
#pragma once

#include "catalogue/DriveCatalogue.h"

namespace quillmere {

// Sets catalogue.Order (0, 1, 2, ... on entry) to exactly what QuickSortIndex over the
// catalogue's paths leaves in it.
void SortCatalogue(DriveCatalogue& catalogue);

}  // namespace quillmere
