// The command-line comparison of two folders, as drives A and B.
#include "runner/CompareFolders.h"

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/RunContext.h"
#include "compare/ComparePair.h"
#include "compare/ValidatePair.h"
#include "output/ErrorReport.h"
#include "output/NameText.h"
#include "output/Output.h"
#include "output/TextOutput.h"
#include "platform/DriveMap.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/headless/HeadlessToolkit.h"

namespace quillmere {

namespace {

namespace fs = std::filesystem;

constexpr int kNoDifferences = 0;
constexpr int kDifferences = 1;
constexpr int kTrouble = 2;

int Fail(std::u16string_view message) {
  platform::PrintErrorLine(u"quillmere-compare: " + std::u16string(message));
  return kTrouble;
}

// Checks the two arguments and maps them to drives A and B; an empty text when they serve.
std::u16string MapFolders(const std::vector<std::u16string>& args) {
  if (args.size() != 2) return u"usage: quillmere-compare FIRST SECOND (two folders)";
  std::error_code error;
  for (const auto& arg : args) {
    if (!fs::is_directory(fs::path(arg), error)) return u"not a folder: " + EscapedName(arg);
  }
  if (fs::equivalent(fs::path(args[0]), fs::path(args[1]), error)) {
    return u"the same folder twice: " + EscapedName(args[0]);
  }
  const char16_t letters[] = {u'A', u'B'};
  for (std::size_t i = 0; i < args.size(); ++i) {
    fs::path folder = fs::absolute(fs::path(args[i]), error).lexically_normal();
    if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    platform::MapDrive(letters[i], folder.u16string());
  }
  return u"";
}

int Outcome(const PairResult& result, const Output& output) {
  if (result.Outcome != PairOutcome::Compared) return kTrouble;
  if (output.ReportWriteFailed()) return Fail(u"the report could not be written completely");
  if (output.LogWriteFailed()) return Fail(u"the log could not be written completely");
  if (output.ApiErrorCount() > 0) return Fail(u"some files or folders could not be read");
  return result.Counts.NoDifferences ? kNoDifferences : kDifferences;
}

}  // namespace

int CompareFolders(const std::vector<std::u16string>& args) {
  if (const std::u16string problem = MapFolders(args); !problem.empty()) return Fail(problem);

  platform::HeadlessToolkit toolkit;
  toolkit.OnStatusLine = [](std::u16string_view line) { platform::PrintLine(line); };
  toolkit.OnMessage = [](std::u16string_view prompt, platform::MessageIcon, std::u16string_view) {
    platform::PrintErrorLine(prompt);
  };
  platform::Clock& clock = platform::SystemClock();
  Output output(*toolkit.Controls().lstStatus, clock, platform::UserLocale());
  output.LogHandle = OpenLog(platform::ExecutableFolder(), toolkit);
  if (output.LogHandle == platform::kNoFile) return kTrouble;

  WalkScratch scratch;
  const bool closing = false;
  const RunContext context{output, toolkit, scratch, clock, CalibrateStopwatch(clock), closing};
  Stopwatch run = context.StartStopwatch();
  PairResult result{PairOutcome::ReportNotCreated, {}};
  if (!ValidatePair(u"A", u"B", toolkit)) result = ComparePair(u"A", u"B", run, context);
  if (result.Outcome == PairOutcome::Compared) {
    output.LogAndShow(output.Timestamp() + u": Finished" + output.Milliseconds(run.ElapsedMs()));
  }
  CloseTextFile(output.LogHandle);
  return Outcome(result, output);
}

}  // namespace quillmere
