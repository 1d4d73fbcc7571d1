// The command line of quillmere-compare: its options, read with the system's getopt_long,
// and its two folders; and the texts that describe it.
#pragma once

#include <string>
#include <vector>

namespace quillmere {

inline constexpr char16_t kProgramName[] = u"quillmere-compare";

enum class Request {
  Compare,  // the two folders
  Help,     // --help
  Version,  // --version
  Usage,    // a wrong option or number of folders
};

struct CommandLine {
  Request request = Request::Usage;
  std::vector<std::u16string> folders;  // FIRST and SECOND, for Compare
  std::u16string problem;               // what is wrong, for Usage
};

// args are the words after the program's name. Options may come anywhere; "--" ends them.
CommandLine ParseCommandLine(const std::vector<std::u16string>& args);

// What --help prints, line by line.
std::vector<std::u16string> HelpLines();
std::u16string UsageLine();
std::u16string VersionLine();

}  // namespace quillmere
