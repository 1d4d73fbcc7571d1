// Building and sorting a drive's catalogue, with its four timed messages.
#include "catalogue/BuildSortedFileList.h"

#include <vector>

#include "output/ErrorReport.h"

namespace quillmere {

namespace {

// Reports the failures met so far, shows how many files have been listed, and yields; false
// when the window is closing.
bool ReportAndYield(CatalogueBuilder& builder, const DriveWalk& walk, const RunContext& context) {
  std::vector<WalkError> failures;
  builder.TakeFailures(failures);
  for (const WalkError& failure : failures) {
    ReportApiError(context.output, failure.Item, failure.Error);
  }
  context.view.SetFileCount(walk.FilesListed);
  return context.YieldToWindow();
}

}  // namespace

WalkOutcome BuildSortedFileList(CatalogueBuilder& builder, const DriveWalk& walk,
                                std::u16string_view letter, const RunContext& context) {
  Output& output = context.output;
  const LineFormat& format = context.format;
  const std::u16string drive(letter);
  Stopwatch stopwatch = context.StartStopwatch();
  const std::u16string building =
      format.Timestamp() + u": Building list of files on drive " + drive + u".";
  output.AddStatus(building);
  output.WriteLog(building);

  context.view.ShowFileCounter(true);
  // The window has its turn before the first file, however fast the threads list.
  do {
    if (!ReportAndYield(builder, walk, context)) return WalkOutcome::Cancelled;
  } while (!builder.Listed());
  if (!ReportAndYield(builder, walk, context)) return WalkOutcome::Cancelled;
  context.view.ShowFileCounter(false);
  if (builder.Outcome() != WalkOutcome::Walked) return builder.Outcome();

  const std::u16string built = format.Timestamp() + u": Finished building list of files on drive " +
                               drive + format.Milliseconds(stopwatch.ElapsedMs());
  output.WriteLog(built);
  output.AddStatus(built);

  stopwatch.Start();
  output.LogAndShow(format.Timestamp() + u": Sorting list of files on drive " + drive + u".");
  while (!builder.Sorted()) {
    if (!context.YieldToWindow()) return WalkOutcome::Cancelled;
  }
  output.LogAndShow(format.Timestamp() + u": Finished sorting list of files on drive " + drive +
                    format.Milliseconds(stopwatch.ElapsedMs()));
  return WalkOutcome::Walked;
}

}  // namespace quillmere
