// Reading the command line with getopt_long, in UTF-8, and the help and version texts.
#include "runner/CommandLine.h"

#include <getopt.h>

#include <algorithm>

#include "output/Formats.h"
#include "output/NameText.h"
#include "platform/Utf.h"

namespace quillmere {

namespace {

constexpr std::size_t kFolderCount = 2;

// The long options' values lie below every character a short option could be.
constexpr int kHelpOption = 1;
constexpr int kVersionOption = 2;
constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// The option getopt_long refused: a short one it names by its character, or the whole word of
// a long one (unknown, ambiguous, or given an argument), which lies just before optind.
std::u16string RefusedOption(char* const* argv) {
  if (optopt == 0 || optopt == kHelpOption || optopt == kVersionOption) {
    return platform::FromUtf8(argv[optind - 1]);
  }
  return u"-" + platform::FromUtf8(std::string(1, static_cast<char>(optopt)));
}

CommandLine Refused(std::u16string problem) {
  return {Request::Usage, {}, std::move(problem)};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::u16string>& args) {
  std::vector<std::string> words{platform::ToUtf8(kProgramName)};
  for (const std::u16string& arg : args) words.push_back(platform::ToUtf8(arg));
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // getopt_long moves the folders behind the options: this order leads back to args.
  const std::vector<char*> given = argv;
  argv.push_back(nullptr);
  const int argc = static_cast<int>(given.size());

  // Its own messages would name the program as the system started it; 0 starts afresh.
  opterr = 0;
  optind = 0;
  for (int option; (option = getopt_long(argc, argv.data(), "", kLongOptions, nullptr)) != -1;) {
    if (option == kHelpOption) return {Request::Help, {}, {}};
    if (option == kVersionOption) return {Request::Version, {}, {}};
    return Refused(u"invalid option: " + EscapedName(RefusedOption(argv.data())));
  }
  CommandLine line{Request::Compare, {}, {}};
  for (int i = optind; i < argc; ++i) {
    const auto word = std::find(given.begin(), given.end(), argv[i]);
    line.folders.push_back(args[static_cast<std::size_t>(word - given.begin()) - 1]);
  }
  if (line.folders.size() != kFolderCount) {
    return Refused(u"expected two folders, got " +
                   DecimalText(static_cast<std::int64_t>(line.folders.size())));
  }
  return line;
}

std::vector<std::u16string> HelpLines() {
  return {
      UsageLine(),
      u"Compares the files of folder FIRST, as drive A, with those of folder SECOND, as drive B:",
      u"writes the report Attributes-A-B.txt in the current folder, adds to the log",
      u"QuillmereLog.txt, and prints each status line as it happens. The log is beside the",
      u"program; for a program installed on Linux it is in $XDG_STATE_HOME/quillmere",
      u"(by default ~/.local/state/quillmere).",
      u"",
      u"      --help     display this help and exit",
      u"      --version  output version information and exit",
      u"",
      u"Exit status is 0 if no differences were detected, 1 if there were differences, and 2 if",
      u"the folders could not be compared completely.",
  };
}

std::u16string UsageLine() {
  return u"Usage: " + std::u16string(kProgramName) + u" [OPTION]... FIRST SECOND";
}

std::u16string VersionLine() {
  return std::u16string(kProgramName) + u" " + platform::FromUtf8(QUILLMERE_VERSION);
}

}  // namespace quillmere
