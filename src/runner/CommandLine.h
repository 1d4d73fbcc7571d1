// The command line of quillmere-compare: its options, read with the system's getopt_long,
// and its two folders; and the texts that describe it.
#pragma once

#include <string>
#include <vector>

#include "catalogue/AttributeRule.h"
#include "catalogue/RunOptions.h"

namespace quillmere {

inline constexpr char16_t kProgramName[] = u"quillmere-compare";

enum class Request {
  Compare,  // the two folders
  Help,     // --help
  Version,  // --version
  Usage,    // a wrong option or number of folders
};

enum class OutputFormat {
  Text,  // the status lines
  Json,  // one JSON object per outcome, then the counts
};

// --report's name for standard output.
inline constexpr char16_t kStandardOutputName[] = u"-";

// What the options ask of a comparison; the defaults are a run without options.
struct CompareSettings {
  AttributeRule rule;
  std::vector<std::u16string> excluded;  // --exclude's patterns, in the order given
  std::u16string reportFile;             // empty: Attributes-A-B.txt; "-": standard output
  bool noReport = false;
  std::u16string logFile;  // empty: the log's usual place
  bool noLog = false;
  OutputFormat format = OutputFormat::Text;
  bool quiet = false;
  int threads = 0;                            // for each device; 0: as many as list faster
  ContentCheck content = ContentCheck::None;  // --content, --verify
};

struct CommandLine {
  Request request = Request::Usage;
  std::vector<std::u16string> folders;  // FIRST and SECOND, for Compare
  std::u16string problem;               // what is wrong, for Usage
  CompareSettings settings;             // for Compare
};

// args are the words after the program's name. Options may come anywhere; "--" ends them.
CommandLine ParseCommandLine(const std::vector<std::u16string>& args);

// The options in force in settings that shape the answer (--threads only makes it come sooner),
// as the command line would give them: "--ignore-creation-
// time", "--time-tolerance=2", "--exclude=**/.git" (values escaped as names are).
std::vector<std::u16string> OptionsInForce(const CompareSettings& settings);

// What --help prints, line by line.
std::vector<std::u16string> HelpLines();
std::u16string UsageLine();
std::u16string VersionLine();

}  // namespace quillmere
