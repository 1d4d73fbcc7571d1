// Lines the program wrote compared with expected ones in which the parts that change from run
// to run are marked.
#pragma once

#include <string>

namespace quillmere::platform {

// pattern is the line as expected, with {ts} where a timestamp stands ("4 Mar 2006 09:05:07")
// and {ms} where a count of milliseconds does; every other character must match exactly.
bool MatchesLine(const std::u16string& line, const std::u16string& pattern);

}  // namespace quillmere::platform
