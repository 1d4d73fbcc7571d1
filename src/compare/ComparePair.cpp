// One pair: report file, volume descriptions, both catalogues, matching, timings, counts.
#include "compare/ComparePair.h"

#include <atomic>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "catalogue/BuildSortedFileList.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/PairWalk.h"
#include "compare/DriveRoot.h"
#include "compare/ValidatePair.h"
#include "compare/VolumeDescription.h"
#include "platform/Locale.h"
#include "platform/SystemError.h"

namespace quillmere {

namespace {

// Why the report could not be created, where the name alone would leave the user guessing: a
// link placed under its name, perhaps by someone else, is never written through.
std::u16string RefusalReason(std::int32_t error) {
  if (error != platform::kSymbolicLinkError) return u"";
  return u"\r\n\r\nIt is a symbolic link; a report is never written through one.";
}

bool CreateReport(const std::u16string& name, const RunContext& context) {
  platform::OwnedFile report = platform::OpenForWriting(name, platform::OpenMode::CreateAlways);
  if (!report.IsOpen()) {
    const std::int32_t error = platform::SavedError();
    const std::u16string prompt = u"Could not create \r\n\r\n" + name + RefusalReason(error);
    context.view.ShowMessage({prompt, platform::MessageIcon::Information, kWindowTitle, error});
    return false;
  }
  context.output.SetReport(std::move(report));
  context.output.BeginReport();
  return true;
}

// The report the run's options ask for: a file (the pair's own name unless they give one), the
// lines they take, or none.
bool OpenReport(std::u16string_view a, std::u16string_view b, const RunContext& context) {
  const RunOptions* options = context.options;
  if (options == nullptr) return CreateReport(ReportFileName(a, b), context);
  if (options->NoReport) return true;
  if (options->ReportLines) {
    context.output.SetReportLines(options->ReportLines);
    return true;
  }
  return CreateReport(options->ReportName.empty() ? ReportFileName(a, b) : options->ReportName,
                      context);
}

// Both drives' catalogues, walked, taken and sorted at once, and reported A first. A drive that
// went away during its walk ends the pair with its message, as a drive gone before the pair's turn
// would.
PairOutcome BuildCatalogues(std::u16string_view a, DriveCatalogue& catA, std::u16string_view b,
                            DriveCatalogue& catB, const RunContext& context) {
  PairWalk walks(DriveRoot(a), DriveRoot(b), context);
  const int threads = ThreadsOf(context.options);
  std::atomic<int> listing = 2;
  CatalogueBuilder builderA(walks.A(), catA, threads, listing);
  CatalogueBuilder builderB(walks.B(), catB, threads, listing);
  for (const auto& [letter, builder, walk] :
       {std::tuple{a, &builderA, &walks.A()}, std::tuple{b, &builderB, &walks.B()}}) {
    switch (BuildSortedFileList(*builder, *walk, letter, context)) {
      case WalkOutcome::Walked:
        break;
      case WalkOutcome::DriveGone: {
        const std::u16string message = NoMediaMessage(letter);
        context.output.LogAndShow(message);
        context.view.DriveGone(letter, message);
        return PairOutcome::DriveGone;
      }
      case WalkOutcome::Cancelled:
        return PairOutcome::Cancelled;
    }
  }
  return PairOutcome::Compared;
}

// The pair once its report is open: everything but closing the report.
PairResult CompareWithReport(std::u16string_view a, std::u16string_view b,
                             const Stopwatch& pairStopwatch, const RunContext& context) {
  PairResult result;
  Output& output = context.output;
  const LineFormat& format = context.format;
  const std::u16string rootA = DriveRoot(a);
  const std::u16string rootB = DriveRoot(b);
  const std::u16string header =
      PairHeader(a, GetVolumeDescription(rootA), b, GetVolumeDescription(rootB));
  output.LogAndShow(format.Timestamp() + u": Preparing to compare " + header);
  if (context.options != nullptr && !context.options->Described.empty()) {
    output.LogAndShow(format.Timestamp() + u": " + context.options->Described);
  }

  // One offset for both drives, whatever the zone does while they are listed.
  context.scratch.OffsetFromUtc = platform::CurrentUtcOffset();
  DriveCatalogue catA(platform::UserLocaleOfDrive(0));
  DriveCatalogue catB(platform::UserLocaleOfDrive(1));
  result.Outcome = BuildCatalogues(a, catA, b, catB, context);
  if (result.Outcome != PairOutcome::Compared) return result;
  const std::u16string driveA(a);
  const std::u16string driveB(b);
  Stopwatch matching = context.StartStopwatch();
  output.LogAndShow(format.Timestamp() + u": Comparing drive " + driveA + u" to drive " + driveB +
                    u".");
  if (!MatchCatalogues(catA, catB, a, b, header, result.Counts, context)) {
    result.Outcome = PairOutcome::Cancelled;
    return result;
  }
  output.LogAndShow(format.Timestamp() + u": Finished comparing drive " + driveA + u" and drive " +
                    driveB + format.Milliseconds(matching.ElapsedMs()));
  output.LogAndShow(format.Timestamp() + u": Total time for comparing drive " + driveA +
                    u" and drive " + driveB + format.Milliseconds(pairStopwatch.ElapsedMs()));
  WriteSummary(catA, catB, a, b, result.Counts, context);
  return result;
}

}  // namespace

std::u16string ReportFileName(std::u16string_view a, std::u16string_view b) {
  return u"Attributes-" + std::u16string(a) + u"-" + std::u16string(b) + u".txt";
}

PairResult ComparePair(std::u16string_view a, std::u16string_view b, const Stopwatch& pairStopwatch,
                       const RunContext& context) {
  if (!OpenReport(a, b, context)) return {PairOutcome::ReportNotCreated, {}};
  PairResult result;
  try {
    result = CompareWithReport(a, b, pairStopwatch, context);
  } catch (...) {
    context.output.CloseReport();
    throw;
  }
  // The window that closes writes nothing more; a run stopped at the user's request says so.
  const RunOptions* options = context.options;
  if (result.Outcome == PairOutcome::Cancelled && options != nullptr && options->StoppedLine) {
    context.output.WriteReport(options->StoppedLine());
  }
  context.output.CloseReport();
  return result;
}

}  // namespace quillmere
