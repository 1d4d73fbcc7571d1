// The program's UTF-16LE text files read back as lines, and lines compared with expected ones
// in which the parts that change from run to run are marked.
#pragma once

#include <string>
#include <vector>

namespace quillmere::platform {

struct TextFileLines {
  bool read = false;
  bool byteOrderMark = false;  // the file begins with FF FE
  bool whole = false;          // an even number of bytes, the last line ended by CR LF
  std::vector<std::wstring> lines;
};

TextFileLines ReadTextFileLines(const std::wstring& path);

// pattern is the line as expected, with {ts} where a timestamp stands ("4 Mar 2006 09:05:07")
// and {ms} where a count of milliseconds does; every other character must match exactly.
bool MatchesLine(const std::wstring& line, const std::wstring& pattern);

}  // namespace quillmere::platform
