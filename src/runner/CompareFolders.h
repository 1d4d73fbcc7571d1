// quillmere-compare: comparing two folders as drives A and B, the way the window compares
// one pair: the report "Attributes-A-B.txt" in the current directory, the log in its folder
// (platform::LogFolder), the status lines on standard output.
#pragma once

#include <string>
#include <vector>

namespace quillmere {

// args are the words after the program's name: options (those of HelpLines) and the two
// folders. Exits as diff does: 0 when no differences were detected, 1 when there were, 2 when
// the folders could not be compared completely or the command line is wrong (the reason is on
// standard error); --help and --version exit 0.
int CompareFolders(const std::vector<std::u16string>& args);

}  // namespace quillmere
