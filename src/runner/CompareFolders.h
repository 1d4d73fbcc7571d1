// Comparing two folders as drives A and B, the way the window compares one pair: the report
// "Attributes-A-B.txt" in the current directory, the log beside the executable, the status
// lines on standard output.
#pragma once

#include <string>
#include <vector>

namespace quillmere {

// Exits as diff does: 0 when no differences were detected, 1 when there were, 2 when the
// folders could not be compared completely (the reason is on standard error).
int CompareFolders(const std::vector<std::u16string>& args);

}  // namespace quillmere
