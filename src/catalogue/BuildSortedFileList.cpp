// Building and sorting a drive's catalogue, with its four timed messages.
#include "catalogue/BuildSortedFileList.h"

#include "catalogue/ListFilesRecursive.h"
#include "sort/SortStringPtr.h"

namespace quillmere {

namespace {

void ShowFileCounter(const RunContext& context, bool visible) {
  platform::FormControls& controls = context.toolkit.Controls();
  controls.lblFileCount->SetVisible(visible);
  controls.txtFileCount->SetVisible(visible);
}

}  // namespace

WalkOutcome BuildSortedFileList(const std::u16string& root, std::u16string_view letter,
                                DriveCatalogue& catalogue, const RunContext& context) {
  Output& output = context.output;
  const std::u16string drive(letter);
  Stopwatch stopwatch = context.StartStopwatch();
  const std::u16string building =
      output.Timestamp() + u": Building list of files on drive " + drive + u".";
  output.AddStatus(building);
  output.WriteLog(building);

  ShowFileCounter(context, true);
  catalogue.LastIndex = -1;
  const WalkOutcome walk = ListFilesRecursive(root, catalogue, context);
  if (walk == WalkOutcome::Cancelled) return walk;
  ShowFileCounter(context, false);
  if (walk == WalkOutcome::DriveGone) return walk;

  PrepareIndex(catalogue);

  const std::u16string built = output.Timestamp() + u": Finished building list of files on drive " +
                               drive + output.Milliseconds(stopwatch.ElapsedMs());
  output.WriteLog(built);
  output.AddStatus(built);

  stopwatch.Start();
  output.LogAndShow(output.Timestamp() + u": Sorting list of files on drive " + drive + u".");
  modSortStringPtr::QuickSortIndex(SortablePaths(catalogue), catalogue.Order, 0,
                                   catalogue.LastIndex);
  output.LogAndShow(output.Timestamp() + u": Finished sorting list of files on drive " + drive +
                    output.Milliseconds(stopwatch.ElapsedMs()));
  return WalkOutcome::Walked;
}

}  // namespace quillmere
