// The command-line comparison of two folders, as drives A and B.
#include "runner/CompareFolders.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/RunContext.h"
#include "compare/ComparePair.h"
#include "compare/ValidatePair.h"
#include "output/ErrorReport.h"
#include "output/NameText.h"
#include "output/Output.h"
#include "output/TextOutput.h"
#include "platform/Interrupt.h"
#include "platform/Locale.h"
#include "platform/LocaleNotes.h"
#include "platform/Process.h"
#include "platform/SystemError.h"
#include "runner/CommandLine.h"
#include "runner/Console.h"
#include "runner/ConsoleOutcomes.h"
#include "runner/ConsoleView.h"
#include "runner/FolderDrive.h"
#include "runner/JsonLines.h"
#include "runner/ProgressLine.h"

namespace quillmere {

namespace {

constexpr int kNoDifferences = 0;
constexpr int kDifferences = 1;
constexpr int kTrouble = 2;
// A run stopped by a signal exits as a shell reports it: 128 + the signal's number.
constexpr int kSignalled = 128;
constexpr int kHangUpSignal = 1;
constexpr int kTerminateSignal = 15;

int Fail(std::u16string_view message) {
  PrintError(message);
  return kTrouble;
}

int Refuse(std::u16string_view problem) {
  PrintError(problem);
  platform::PrintErrorLine(UsageLine());
  platform::PrintErrorLine(u"Try '" + std::u16string(kProgramName) +
                           u" --help' for more information.");
  return kTrouble;
}

int PrintAll(const std::vector<std::u16string>& lines) {
  Console console;
  for (const std::u16string& line : lines) console.Print(line);
  // Help that could not be written exits with 2, not 0.
  return console.OutputFailed() ? kTrouble : kNoDifferences;
}

// Why the two folders cannot stand as drives A and B; empty when they can.
std::u16string FolderProblem(const CommandLine& line, const FolderDrive& a, const FolderDrive& b) {
  const FolderDrive* drives[] = {&a, &b};
  // Stops at the first folder that did not open, so when both fail only FIRST is named.
  for (std::size_t i = 0; i < line.folders.size(); ++i) {
    const platform::HeldFolder& folder = drives[i]->Folder();
    if (!folder.IsOpen()) {
      return EscapedName(line.folders[i]) + u": " + FormatApiError(folder.Error());
    }
  }
  // Asked only once both are known to be open, and asked of the open folders, not of the words
  // typed.
  if (a.Folder().SameFolderAs(b.Folder())) {
    return u"the same folder twice: " + EscapedName(line.folders[0]);
  }
  return u"";
}

// Validates and compares A with B as the window compares one row, a runtime failure trapped
// and shown as the window shows it. Nothing where the pair was not valid or a failure ended it.
std::optional<PairResult> ComparedPair(const Stopwatch& run, const RunContext& context) {
  try {
    if (ValidatePair(u"A", u"B", context.view)) return std::nullopt;
    return ComparePair(u"A", u"B", run, context);
  } catch (...) {
    ShowRuntimeError(RuntimeFailureOf(std::current_exception()), context.view);
    return std::nullopt;
  }
}

// The counts when the pair was compared to its end. Where the usual report could not be made
// (a current folder that cannot be written), the user is told where else it can go.
std::optional<MatchCounts> CountsOf(const std::optional<PairResult>& result,
                                    const CompareSettings& settings) {
  if (!result) return std::nullopt;
  if (result->Outcome == PairOutcome::ReportNotCreated && settings.reportFile.empty()) {
    PrintError(
        u"--report=FILE writes the report elsewhere, --report=- to standard output, and "
        u"--no-report writes none");
  }
  if (result->Outcome != PairOutcome::Compared) return std::nullopt;
  return result->Counts;
}

int Outcome(const std::optional<MatchCounts>& counts, const Output& output,
            const Console& console) {
  // Trouble outranks differences: if one file differs and another could not be read, the status is
  // 2, not 1. Only the first failure that applies is told.
  if (!counts) return kTrouble;
  if (output.ReportWriteFailed()) return Fail(u"the report could not be written completely");
  if (output.LogWriteFailed()) return Fail(u"the log could not be written completely");
  if (output.ApiErrorCount() > 0) return Fail(u"some files or folders could not be read");
  // Why standard output failed is told already.
  if (console.OutputFailed()) return kTrouble;
  return counts->NoDifferences ? kNoDifferences : kDifferences;
}

// Where the log is when --log does not say.
std::u16string DefaultLogPath() {
  return LogFilePath(platform::ExecutableFolder());
}

// The log the settings ask for: none with --no-log. False when it could not be opened.
bool OpenLogOf(const CompareSettings& settings, Output& output, RunView& view) {
  // Tested before logFile is looked at, so --no-log wins over --log wherever the two stand.
  if (settings.noLog) return true;
  platform::OwnedFile log =
      OpenLogAt(settings.logFile.empty() ? DefaultLogPath() : settings.logFile, view);
  if (!log.IsOpen()) return false;
  output.SetLog(std::move(log));
  return true;
}

// Why most copies differ, where that is why, and what compares them otherwise.
std::u16string CreationTimeOnlyNote(const MatchCounts& counts, const LineFormat& format) {
  return format.FormatCount(counts.CreationTimeOnlyCount) + u" of " +
         format.FormatCount(counts.DifferentCount) +
         u" different files differ only in creation time (copies made on Linux never keep "
         u"theirs); --ignore-creation-time compares size and last write only";
}

// What --verify found: the damaged copies, whose attributes agree and whose bytes do not.
std::u16string VerifiedNote(const MatchCounts& counts, const LineFormat& format) {
  return format.FormatCount(counts.ContentOnlyCount) + u" of " +
         format.FormatCount(counts.ToReadCount) +
         u" files whose attributes agree differ in their bytes";
}

// The patterns that matched nothing, and patterns that left nothing to compare, are most
// likely not what the user meant.
void WarnOfPatterns(const PathPatterns& patterns, const MatchCounts& counts) {
  for (const std::u16string& pattern : patterns.Unmatched()) {
    PrintError(u"--exclude=" + EscapedName(pattern) + u" matched nothing");
  }
  const std::int64_t files =
      counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnACount + counts.OnlyOnBCount;
  if (files == 0 && patterns.MatchedAny()) {
    PrintError(u"the patterns left no file on either drive");
  }
}

// The status line's message that names the folders as given and the options in force.
std::u16string Described(const std::vector<std::u16string>& folders,
                         const std::vector<std::u16string>& options) {
  std::u16string given;
  for (const std::u16string& option : options) given += u" " + option;
  return u"Drive A is folder " + EscapedName(folders[0]) + u", drive B is folder " +
         EscapedName(folders[1]) + u"; options:" + (given.empty() ? u" none" : given) + u".";
}

// The report's lines as they come, printed in UTF-8 with LF line ends, where they go to
// standard output; none otherwise.
std::function<void(std::u16string_view)> ReportLinesOf(bool printed, Console& console) {
  if (!printed) return {};
  return [&console](std::u16string_view line) { console.Print(line); };
}

// What a run stopped at the user's request says of itself.
std::u16string StoppedMessage() {
  const int signal = platform::InterruptSignal();
  const std::u16string name = signal == kHangUpSignal      ? u"SIGHUP"
                              : signal == kTerminateSignal ? u"SIGTERM"
                                                           : u"SIGINT";
  return u"Stopped by " + name + u": only what was found until then is above";
}

// Ends a run stopped at the user's request, its log with line, and exits as a shell reports
// the signal.
int Stopped(Output& output, std::u16string_view line) {
  output.LogAndShow(line);
  output.CloseLog();
  PrintError(StoppedMessage());
  return kSignalled + platform::InterruptSignal();
}

// Where the status lines go: standard output, unless the JSON or the report goes there.
StatusLines StatusLinesOf(const CompareSettings& settings) {
  if (settings.format == OutputFormat::Json) return StatusLines::Nowhere;
  if (settings.reportFile == kStandardOutputName) return StatusLines::StandardError;
  return StatusLines::StandardOutput;
}

// Compares the folders mapped to A and B.
int CompareDrives(const std::vector<std::u16string>& folders, const CompareSettings& settings) {
  for (const std::u16string& note : platform::UserLocaleNotes()) PrintError(EscapedName(note));
  Console console;
  const bool json = settings.format == OutputFormat::Json;
  ProgressLine progress(!settings.quiet && platform::StandardErrorIsTerminal(),
                        platform::StandardOutputIsTerminal());
  WalkScratch scratch;
  JsonLines jsonLines(console, scratch.OffsetFromUtc);
  ConsoleView view(console, StatusLinesOf(settings), progress, json ? &jsonLines : nullptr);
  Output output(view);
  if (!OpenLogOf(settings, output, view)) return kTrouble;

  platform::Clock& clock = platform::SystemClock();
  const LineFormat format(clock, platform::UserLocale());
  ConsoleOutcomes outcomes(progress, json ? &jsonLines : nullptr);
  const std::vector<std::u16string> inForce = OptionsInForce(settings);
  const bool reportPrinted = settings.reportFile == kStandardOutputName;
  const auto stoppedLine = [&format] { return format.Timestamp() + u": " + StoppedMessage(); };
  const RunOptions options{settings.rule,
                           PathPatterns(settings.excluded),
                           reportPrinted ? u"" : settings.reportFile,
                           outcomes.Listens() ? &outcomes : nullptr,
                           Described(folders, inForce),
                           ReportLinesOf(reportPrinted, console),
                           settings.noReport,
                           stoppedLine,
                           settings.threads,
                           settings.content};
  if (json) jsonLines.Comparison(folders, inForce);
  const RunContext context{
      output, format, view, scratch, clock, CalibrateStopwatch(clock), view.Stopping(), &options};
  Stopwatch run = context.StartStopwatch();
  const std::optional<PairResult> result = ComparedPair(run, context);
  const std::optional<MatchCounts> counts = CountsOf(result, settings);
  progress.Clear();
  if (result && result->Outcome == PairOutcome::Cancelled) return Stopped(output, stoppedLine());
  // A pair that a drive gone ended has run to its end too, as the window's rows do.
  if (counts || (result && result->Outcome == PairOutcome::DriveGone)) {
    output.LogAndShow(format.Timestamp() + u": Finished" + format.Milliseconds(run.ElapsedMs()));
  }
  if (counts) {
    if (json) jsonLines.Summary(*counts, output.ApiErrorCount());
    if (counts->CreationTimeOnlyCount > 0) PrintError(CreationTimeOnlyNote(*counts, format));
    if (settings.content == ContentCheck::AfterRule) PrintError(VerifiedNote(*counts, format));
    WarnOfPatterns(options.Excluded, *counts);
  }
  output.CloseLog();
  return Outcome(counts, output, console);
}

}  // namespace

int CompareFolders(const std::vector<std::u16string>& args) {
  const CommandLine line = ParseCommandLine(args);
  switch (line.request) {
    case Request::Help:
      return PrintAll(HelpLines());
    case Request::Version:
      return PrintAll({VersionLine()});
    case Request::Usage:
      return Refuse(line.problem);
    case Request::Compare:
      break;
  }
  const FolderDrive a(u'A', line.folders[0]);
  const FolderDrive b(u'B', line.folders[1]);
  if (const std::u16string problem = FolderProblem(line, a, b); !problem.empty()) {
    return Fail(problem);
  }
  return CompareDrives(line.folders, line.settings);
}

}  // namespace quillmere
