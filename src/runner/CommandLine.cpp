// Reading the command line with getopt_long, in UTF-8, and the help and version texts.
#include "runner/CommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>

#include "output/Formats.h"
#include "output/NameText.h"
#include "platform/Utf.h"

namespace quillmere {

namespace {

// Turns the program's arguments into a request with its settings and folders, and turns settings
// back into option text. ParseCommandLine copies the arguments into a UTF-8 argv for getopt_long,
// hands each option to TakeOption, and checks options against each other and counts the folders
// only after the last word has been read. A problem comes back as text, and Refused wraps it as a
// usage request. RefusalOf depends on the global optopt and optind that getopt_long has just set,
// so it must run before another getopt call. The help text comes from a table separate from the
// option table, so a new option needs an entry in both, a LongOption value and a case in
// TakeOption.
constexpr std::size_t kFolderCount = 2;

// The long options' values lie below every character a short option could be.
enum LongOption : int {
  // Starting at 1 keeps 0 free: getopt_long leaves 0 in optopt for a long option it does not know,
  // and RefusalOf relies on that.
  kHelpOption = 1,
  kVersionOption,
  kIgnoreCreationTimeOption,
  kTimeToleranceOption,
  kIgnoreDstShiftOption,
  kExcludeOption,
  kReportOption,
  kLogOption,
  kNoLogOption,
  kFormatOption,
  kQuietOption,
  kNoReportOption,
  kExcludeFromOption,
  kThreadsOption,
  kContentOption,
  kVerifyOption,
  // Must stay equal to the highest value above. RefusedOption takes a larger optopt for a short
  // option's character, so an option added past it would be reported as a stray character.
  kLastOption = kVerifyOption,
};

// The null flag pointers make getopt_long return each entry's value instead of storing it. It also
// accepts unambiguous beginnings, so --rep means --report; a new name that shares a beginning with
// an old one can make such short forms ambiguous. The all-zero entry ends the table for
// getopt_long.
constexpr option kLongOptions[] = {
    {"ignore-creation-time", no_argument, nullptr, kIgnoreCreationTimeOption},
    {"time-tolerance", required_argument, nullptr, kTimeToleranceOption},
    {"ignore-dst-shift", no_argument, nullptr, kIgnoreDstShiftOption},
    {"exclude", required_argument, nullptr, kExcludeOption},
    {"exclude-from", required_argument, nullptr, kExcludeFromOption},
    {"report", required_argument, nullptr, kReportOption},
    {"no-report", no_argument, nullptr, kNoReportOption},
    {"log", required_argument, nullptr, kLogOption},
    {"no-log", no_argument, nullptr, kNoLogOption},
    {"format", required_argument, nullptr, kFormatOption},
    {"quiet", no_argument, nullptr, kQuietOption},
    {"threads", required_argument, nullptr, kThreadsOption},
    {"content", no_argument, nullptr, kContentOption},
    {"verify", no_argument, nullptr, kVerifyOption},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// An option of --help: its words and up to three lines of description.
struct HelpEntry {
  std::u16string_view option;
  // Lines an entry does not fill are empty views, and HelpLines stops at the first of them, so a
  // description cannot have a gap in the middle.
  std::u16string_view text[3];
};

// The column at which the descriptions begin.
constexpr std::size_t kHelpTextColumn = 32;

constexpr HelpEntry kHelpEntries[] = {
    {u"--content",
     {u"identical when size and bytes agree, times not",
      u"compared (the time options then do nothing)"}},
    {u"--verify",
     {u"the bytes of the files found identical read", u"too: those that differ are different"}},
    {u"--ignore-creation-time", {u"identical when size and last-write time agree"}},
    {u"--time-tolerance=SECONDS",
     {u"times at most SECONDS apart count as equal", u"(2 for FAT); default 0"}},
    {u"--ignore-dst-shift",
     {u"times exactly one hour apart (within the", u"tolerance) count as equal"}},
    {u"--exclude=PATTERN",
     {u"leave out what PATTERN matches, as .gitignore: a",
      u"name at any depth, /a/b from the root, a/ folders",
      u"only, * ? [...] ** and !; may be repeated"}},
    {u"--exclude-from=FILE", {u"the patterns of FILE, one a line, # for comments"}},
    {u"--report=FILE",
     {u"write the report to FILE; - writes it to standard",
      u"output as UTF-8, the status lines then to", u"standard error"}},
    {u"--no-report", {u"write no report"}},
    {u"--log=FILE", {u"add to the log FILE instead"}},
    {u"--no-log", {u"write no log"}},
    {u"--format=FORMAT",
     {u"text (the default): status lines on standard",
      u"output; json: one JSON object per outcome,", u"then one with the counts"}},
    {u"--quiet", {u"no progress line on a terminal"}},
    {u"--threads=N",
     {u"N threads list each device's folders and share",
      u"the sorts and matching; by default a few list,",
      u"more while faster, and every processor sorts"}},
    {u"--help", {u"display this help and exit"}},
    {u"--version", {u"output version information and exit"}},
};

bool TakesArgument(int value) {
  return std::any_of(std::begin(kLongOptions), std::end(kLongOptions), [value](const option& o) {
    return o.val == value && o.has_arg == required_argument;
  });
}

// The option getopt_long refused: a short one it names by its character, or the whole word of
// a long one (unknown, ambiguous, given an argument or missing one), which lies just before
// optind.
std::u16string RefusedOption(char* const* argv) {
  // An unknown --bogus leaves optopt at 0, and --report without its value leaves 7, the value of
  // kReportOption; both give the whole word. An unknown -x leaves 120, above kLastOption, and is
  // rebuilt from its character as "-x", because it may stand in a group such as -xyz.
  if (optopt == 0 || optopt <= kLastOption) return platform::FromUtf8(argv[optind - 1]);
  std::u16string name = platform::FromUtf8(std::string(1, static_cast<char>(optopt)));
  name.insert(name.begin(), u'-');
  return name;
}

// The long options whose names begin as word ("--ignore") does, before any "=".
std::vector<std::string_view> OptionsBeginningAs(std::string_view word) {
  std::vector<std::string_view> names;
  // A refused short option has no long candidates, so RefusalOf ends up calling it invalid.
  if (!word.starts_with("--")) return names;
  // For "--ignore=1" the "=" is at 8, which leaves the 6 characters "ignore". Without "=" the
  // count is huge and substr cuts it to the rest of the word.
  const std::string_view given = word.substr(2, word.find('=') - 2);
  for (const option& each : kLongOptions) {
    // The name check skips the closing entry of the table, whose null name must not become a
    // string_view.
    if (each.name != nullptr && std::string_view(each.name).starts_with(given)) {
      // The views point into the option table's literals, not into word, so they outlive the
      // temporary string that RefusalOf passes in.
      names.push_back(each.name);
    }
  }
  return names;
}

std::u16string RefusalOf(char* const* argv) {
  const std::u16string refused = EscapedName(RefusedOption(argv));
  // An optopt that belongs to an option with a required argument can only mean that the argument
  // is missing. An unwanted one, as in --quiet=5, leaves the value of an option that takes none
  // and falls through to the lines below.
  if (optopt != 0 && TakesArgument(optopt)) return u"option requires an argument: " + refused;
  const std::vector<std::string_view> candidates =
      OptionsBeginningAs(platform::ToUtf8(RefusedOption(argv)));
  // getopt_long reports unknown and ambiguous words alike, so the number of candidates tells them
  // apart. "--bogus" has none and "--quiet=5" has one: both are invalid. "--no" has two and is
  // answered with "ambiguous option: --no (--no-report, --no-log)".
  if (candidates.size() < 2) return u"invalid option: " + refused;
  std::u16string which;
  for (const std::string_view name : candidates) {
    which += (which.empty() ? u"--" : u", --") + platform::FromUtf8(name);
  }
  return u"ambiguous option: " + refused + u" (" + which + u")";
}

CommandLine Refused(std::u16string problem) {
  // Settings and folders stay empty, so whatever earlier options had set is dropped along with the
  // refused line.
  return {Request::Usage, {}, std::move(problem), {}};
}

// The seconds of --time-tolerance: a plain decimal number, 0 or more.
// The most threads --threads takes: far more than any machine lists folders faster with.
constexpr int kMostThreads = 1024;

bool ReadThreads(std::string_view text, int& threads) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, threads);
  // Requiring stop == end refuses trailing characters: "8x" parses as 8 but stops at the x. "2000"
  // is stored in threads before the range check fails, which does no harm as the caller discards
  // the settings on a refusal.
  return error == std::errc() && stop == end && threads >= 1 && threads <= kMostThreads;
}

bool ReadSeconds(std::string_view text, std::int64_t& seconds) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  // from_chars takes a minus sign, so "-5" is parsed and then refused by the range check. "1.5"
  // stops at the point, and a number too large for 64 bits comes back as an error.
  return error == std::errc() && stop == end && seconds >= 0;
}

// Adds the patterns of an exclude file, one a line, as .gitignore has them: blank lines and "#"
// comments left out, and the trailing spaces that no "\\" keeps. False when it cannot be read.
bool ReadPatternFile(const std::u16string& name, std::vector<std::u16string>& patterns) {
  std::ifstream in;
  try {
    // Building the path may convert the name and throw, which counts as a file that cannot be
    // read. Binary mode leaves CR characters in place on every platform; the loop below removes
    // them.
    in.open(std::filesystem::path(name), std::ios::binary);
  } catch (const std::exception&) {
    return false;
  }
  if (!in) return false;
  // A byte-order mark that an editor put in front is no part of the first pattern.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string start(kByteOrderMark.size(), '\0');
  if (!in.read(start.data(), static_cast<std::streamsize>(start.size())) ||
      start != kByteOrderMark) {
    // A file of fewer than three bytes leaves the stream failed, and seekg does nothing on a
    // failed stream, so the state is cleared before going back to the first byte.
    in.clear();
    in.seekg(0);
  }
  for (std::string line; std::getline(in, line);) {
    // The CR of a CR LF line end goes first, or it would hide the trailing spaces from the next
    // step. There, "a  " becomes "a", while "a\" followed by two spaces loses one and keeps the
    // space behind the backslash.
    if (line.ends_with('\r')) line.pop_back();
    while (line.ends_with(' ') && !line.ends_with("\\ ")) line.pop_back();
    // Only a "#" in the first column makes a comment. A line of nothing but spaces is already
    // empty by now.
    if (!line.empty() && line.front() != '#') patterns.push_back(platform::FromUtf8(line));
  }
  // Reaching the end of the file sets the fail and end bits but not the bad bit, so only a real
  // read error gives false. Patterns read before the error stay in the list.
  return !in.bad();
}

// Takes the value of option into settings; what is wrong with it, or empty.
std::u16string TakeOption(int option, const char* value, CompareSettings& settings) {
  // Options without an argument arrive with a null value. The cases that use value directly belong
  // to options whose argument is required, so getopt_long has already made sure of it.
  const std::u16string text = value != nullptr ? platform::FromUtf8(value) : u"";
  switch (option) {
    case kIgnoreCreationTimeOption:
      settings.rule.IgnoreCreationTime = true;
      break;
    case kTimeToleranceOption:
      if (!ReadSeconds(value, settings.rule.ToleranceSeconds)) {
        return u"invalid time tolerance: " + EscapedName(text);
      }
      break;
    case kIgnoreDstShiftOption:
      settings.rule.IgnoreDstShift = true;
      break;
    case kExcludeOption:
      if (text.empty()) return u"empty exclude pattern";
      // Patterns from --exclude and --exclude-from go into one list in the order given, while a
      // repeated --report, --log or --format replaces the earlier value.
      settings.excluded.push_back(text);
      break;
    case kExcludeFromOption:
      if (!ReadPatternFile(text, settings.excluded)) {
        return u"cannot read exclude file: " + EscapedName(text);
      }
      break;
    case kReportOption:
      settings.reportFile = text;
      break;
    case kLogOption:
      settings.logFile = text;
      break;
    case kNoLogOption:
      settings.noLog = true;
      break;
    case kFormatOption:
      if (text != u"json" && text != u"text") return u"invalid format: " + EscapedName(text);
      settings.format = text == u"json" ? OutputFormat::Json : OutputFormat::Text;
      break;
    case kQuietOption:
      settings.quiet = true;
      break;
    case kNoReportOption:
      settings.noReport = true;
      break;
    case kContentOption:
    case kVerifyOption: {
      const ContentCheck asked =
          option == kContentOption ? ContentCheck::InsteadOfTimes : ContentCheck::AfterRule;
      // Repeating the same option is accepted; only a mixture is refused, in whichever order the
      // two come.
      if (settings.content != ContentCheck::None && settings.content != asked) {
        return u"--content and --verify cannot both be given";
      }
      settings.content = asked;
      break;
    }
    case kThreadsOption:
      if (!ReadThreads(value, settings.threads)) {
        return u"invalid number of threads: " + EscapedName(text);
      }
      break;
  }
  return u"";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::u16string>& args) {
  std::vector<std::string> words{platform::ToUtf8(kProgramName)};
  for (const std::u16string& arg : args) words.push_back(platform::ToUtf8(arg));
  // The pointers lead into the strings of words, so words must be complete before this loop and
  // must not change until parsing is over.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // getopt_long moves the folders behind the options: this order leads back to args.
  const std::vector<char*> given = argv;
  argv.push_back(nullptr);
  const int argc = static_cast<int>(given.size());

  CommandLine line{Request::Compare, {}, {}, {}};
  // Its own messages would name the program as the system started it; 0 starts afresh.
  opterr = 0;
  optind = 0;
  for (int option; (option = getopt_long(argc, argv.data(), "", kLongOptions, nullptr)) != -1;) {
    // Help and version answer at once: later words are not looked at and no folders are needed,
    // but a wrong option that comes earlier is refused first.
    if (option == kHelpOption) return {Request::Help, {}, {}, {}};
    if (option == kVersionOption) return {Request::Version, {}, {}, {}};
    if (option == '?') return Refused(RefusalOf(argv.data()));
    if (std::u16string problem = TakeOption(option, optarg, line.settings); !problem.empty()) {
      return Refused(std::move(problem));
    }
  }
  for (int i = optind; i < argc; ++i) {
    // The search compares pointers, not text, so two folders spelled alike each find their own
    // argument. For A --quiet B, argv ends as program, --quiet, A, B; B is found at index 3 of
    // given and, less one for the program name, is args[2]. The folder is thus taken from the
    // original UTF-16 argument, not converted back from UTF-8.
    const auto word = std::find(given.begin(), given.end(), argv[i]);
    line.folders.push_back(args[static_cast<std::size_t>(word - given.begin()) - 1]);
  }
  // Checked after the loop because the two options may come in either order.
  if (line.settings.reportFile == kStandardOutputName &&
      line.settings.format == OutputFormat::Json) {
    return Refused(u"--report=- and --format=json cannot both write to standard output");
  }
  if (line.folders.size() != kFolderCount) {
    return Refused(u"expected two folders, got " +
                   DecimalText(static_cast<std::int64_t>(line.folders.size())));
  }
  return line;
}

std::vector<std::u16string> OptionsInForce(const CompareSettings& settings) {
  std::vector<std::u16string> options;
  // An empty value gives the bare name, so switches pass an empty string; a tolerance of 2 gives
  // "--time-tolerance=2".
  const auto given = [&options](std::u16string_view name, std::u16string_view value) {
    std::u16string option = u"--";
    option += name;
    if (!value.empty()) {
      option += u'=';
      option += EscapedName(value);
    }
    options.push_back(std::move(option));
  };
  if (settings.content == ContentCheck::InsteadOfTimes) given(u"content", u"");
  if (settings.content == ContentCheck::AfterRule) given(u"verify", u"");
  // Where the bytes stand in for the times, the time options shape nothing.
  const bool timesCompared = settings.content != ContentCheck::InsteadOfTimes;
  if (timesCompared && settings.rule.IgnoreCreationTime) given(u"ignore-creation-time", u"");
  // Zero is the default, so an explicit --time-tolerance=0 is not listed.
  if (timesCompared && settings.rule.ToleranceSeconds != 0) {
    given(u"time-tolerance", DecimalText(settings.rule.ToleranceSeconds));
  }
  if (timesCompared && settings.rule.IgnoreDstShift) given(u"ignore-dst-shift", u"");
  // Patterns read from an exclude file appear here as single --exclude options, since the settings
  // keep the patterns and not the file's name.
  for (const std::u16string& pattern : settings.excluded) given(u"exclude", pattern);
  if (!settings.reportFile.empty()) given(u"report", settings.reportFile);
  if (settings.noReport) given(u"no-report", u"");
  if (!settings.logFile.empty()) given(u"log", settings.logFile);
  if (settings.noLog) given(u"no-log", u"");
  if (settings.format == OutputFormat::Json) given(u"format", u"json");
  if (settings.quiet) given(u"quiet", u"");
  return options;
}

std::vector<std::u16string> HelpLines() {
  std::vector<std::u16string> lines = {
      UsageLine(),
      u"On Linux, copies never keep their creation times: a copy then differs from its",
      u"original in that alone, unless --ignore-creation-time compares size and last-write",
      u"time only.",
      u"",
      u"Compares the files of folder FIRST, as drive A, with those of folder SECOND, as drive B:",
      u"writes the report Attributes-A-B.txt in the current folder, adds to the log",
      u"QuillmereLog.txt, and prints each status line as it happens. The log is beside the",
      u"program; for a program installed on Linux it is in $XDG_STATE_HOME/quillmere",
      u"(by default ~/.local/state/quillmere). Two files are identical when their size,",
      u"creation and last-write times agree to the second. The report is UTF-16 text with CR LF",
      u"line ends, as Windows writes it: iconv -f UTF-16 -t UTF-8 reads it, --report=- writes",
      u"it as UTF-8 instead.",
      u"",
  };
  for (const HelpEntry& entry : kHelpEntries) {
    std::u16string option = u"      " + std::u16string(entry.option);
    // Padding to 30 and adding two spaces starts the description at column 32.
    // "--time-tolerance=SECONDS" with its indent is exactly 30 long; a longer option would not be
    // cut, but would push its first description line to the right.
    option.resize(std::max(option.size(), kHelpTextColumn - 2), u' ');
    lines.push_back(option + u"  " + std::u16string(entry.text[0]));
    for (std::size_t i = 1; i < std::size(entry.text) && !entry.text[i].empty(); ++i) {
      lines.push_back(std::u16string(kHelpTextColumn, u' ') + std::u16string(entry.text[i]));
    }
  }
  lines.insert(lines.end(), {
                                u"",
                                u"Exit status is 0 if no differences were detected, 1 if there "
                                u"were differences, and 2 if",
                                u"the folders could not be compared completely.",
                            });
  return lines;
}

std::u16string UsageLine() {
  return u"Usage: " + std::u16string(kProgramName) + u" [OPTION]... FIRST SECOND";
}

std::u16string VersionLine() {
  return std::u16string(kProgramName) + u" " + platform::FromUtf8(QUILLMERE_VERSION);
}

}  // namespace quillmere
