// Building and sorting a drive's catalogue, with its four timed messages.
#include "catalogue/BuildSortedFileList.h"

#include "catalogue/ListFilesRecursive.h"
#include "catalogue/SortCatalogue.h"

namespace quillmere {

WalkOutcome BuildSortedFileList(DriveWalk& walk, std::u16string_view letter,
                                DriveCatalogue& catalogue, const RunContext& context) {
  Output& output = context.output;
  const LineFormat& format = context.format;
  const std::u16string drive(letter);
  Stopwatch stopwatch = context.StartStopwatch();
  const std::u16string building =
      format.Timestamp() + u": Building list of files on drive " + drive + u".";
  output.AddStatus(building);
  output.WriteLog(building);

  context.view.ShowFileCounter(true);
  catalogue.Clear();
  const WalkOutcome walked = ListFilesRecursive(walk, catalogue, context);
  if (walked == WalkOutcome::Cancelled) return walked;
  context.view.ShowFileCounter(false);
  if (walked == WalkOutcome::DriveGone) return walked;

  PrepareIndex(catalogue);

  const std::u16string built = format.Timestamp() + u": Finished building list of files on drive " +
                               drive + format.Milliseconds(stopwatch.ElapsedMs());
  output.WriteLog(built);
  output.AddStatus(built);

  stopwatch.Start();
  output.LogAndShow(format.Timestamp() + u": Sorting list of files on drive " + drive + u".");
  SortCatalogue(catalogue);
  output.LogAndShow(format.Timestamp() + u": Finished sorting list of files on drive " + drive +
                    format.Milliseconds(stopwatch.ElapsedMs()));
  return WalkOutcome::Walked;
}

}  // namespace quillmere
