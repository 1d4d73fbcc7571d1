// One pair: report file, volume descriptions, both catalogues, matching, timings, counts.
#include "compare/ComparePair.h"

#include <initializer_list>
#include <utility>

#include "catalogue/BuildSortedFileList.h"
#include "compare/DriveRoot.h"
#include "compare/ValidatePair.h"
#include "compare/VolumeDescription.h"
#include "output/TextOutput.h"
#include "platform/SystemError.h"

namespace quillmere {

namespace {

// Closes the pair's report however the pair ends (a runtime failure included), unless the
// window closed it already.
class ReportCloser {
 public:
  explicit ReportCloser(Output& output) : output_(output) {}
  ~ReportCloser() { CloseTextFile(output_.ReportHandle); }
  ReportCloser(const ReportCloser&) = delete;
  ReportCloser& operator=(const ReportCloser&) = delete;

 private:
  Output& output_;
};

// Why the report could not be created, where the name alone would leave the user guessing: a
// link placed under its name, perhaps by someone else, is never written through.
std::u16string RefusalReason() {
  if (platform::SavedError() != platform::kSymbolicLinkError) return u"";
  return u"\r\n\r\nIt is a symbolic link; a report is never written through one.";
}

bool CreateReport(const std::u16string& name, const RunContext& context) {
  Output& output = context.output;
  output.ReportHandle = platform::OpenForWriting(name, platform::OpenMode::CreateAlways);
  if (output.ReportHandle == platform::kNoFile) {
    context.toolkit.ShowMessage(u"Could not create \r\n\r\n" + name + RefusalReason(),
                                platform::MessageIcon::Information, kWindowTitle);
    return false;
  }
  output.BeginReport();
  return true;
}

// Both drives' catalogues, A first. A drive that went away during its walk ends the pair with
// its message, as a drive gone before the pair's turn would.
PairOutcome BuildCatalogues(std::u16string_view a, DriveCatalogue& catA, std::u16string_view b,
                            DriveCatalogue& catB, const RunContext& context) {
  for (const auto& [letter, catalogue] : {std::pair{a, &catA}, std::pair{b, &catB}}) {
    switch (BuildSortedFileList(DriveRoot(letter), letter, *catalogue, context)) {
      case WalkOutcome::Walked:
        break;
      case WalkOutcome::DriveGone:
        context.output.LogAndShow(NoMediaMessage(letter));
        return PairOutcome::DriveGone;
      case WalkOutcome::Cancelled:
        return PairOutcome::Cancelled;
    }
  }
  return PairOutcome::Compared;
}

}  // namespace

std::u16string ReportFileName(std::u16string_view a, std::u16string_view b) {
  return u"Attributes-" + std::u16string(a) + u"-" + std::u16string(b) + u".txt";
}

PairResult ComparePair(std::u16string_view a, std::u16string_view b, const Stopwatch& pairStopwatch,
                       const RunContext& context) {
  PairResult result;
  Output& output = context.output;
  if (!CreateReport(ReportFileName(a, b), context)) {
    result.Outcome = PairOutcome::ReportNotCreated;
    return result;
  }
  ReportCloser closer(output);
  const std::u16string rootA = DriveRoot(a);
  const std::u16string rootB = DriveRoot(b);
  const std::u16string header =
      PairHeader(a, GetVolumeDescription(rootA), b, GetVolumeDescription(rootB));
  output.LogAndShow(output.Timestamp() + u": Preparing to compare " + header);

  // One offset for both drives, whatever the zone does while they are listed.
  context.scratch.OffsetFromUtc = platform::CurrentUtcOffset();
  DriveCatalogue catA;
  DriveCatalogue catB;
  result.Outcome = BuildCatalogues(a, catA, b, catB, context);
  if (result.Outcome != PairOutcome::Compared) return result;
  const std::u16string driveA(a);
  const std::u16string driveB(b);
  Stopwatch matching = context.StartStopwatch();
  output.LogAndShow(output.Timestamp() + u": Comparing drive " + driveA + u" to drive " + driveB +
                    u".");
  if (!MatchCatalogues(catA, catB, a, b, header, result.Counts, context)) {
    result.Outcome = PairOutcome::Cancelled;
    return result;
  }
  output.LogAndShow(output.Timestamp() + u": Finished comparing drive " + driveA + u" and drive " +
                    driveB + output.Milliseconds(matching.ElapsedMs()));
  output.LogAndShow(output.Timestamp() + u": Total time for comparing drive " + driveA +
                    u" and drive " + driveB + output.Milliseconds(pairStopwatch.ElapsedMs()));
  WriteSummary(catA, catB, a, b, result.Counts, output);
  return result;
}

}  // namespace quillmere
