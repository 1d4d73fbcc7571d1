// The run's side of a walk: the folders the threads have listed, taken in the order of a walk
// by one thread, one path growing and shrinking with it; each folder let go once its whole
// tree is in the catalogue.
#include "catalogue/ListFilesRecursive.h"

#include <exception>
#include <vector>

#include "output/ErrorReport.h"
#include "platform/Path.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

// How long the run's thread waits before it looks for a folder again, yielding to the window
// each time, and how many files it takes between two yields.
constexpr std::int32_t kWaitMilliseconds = 1;
constexpr std::int32_t kFilesBetweenYields = 4096;

// A folder in the catalogue whose subfolders are taken one by one: the next one's index, and
// the length of the folder's path.
struct Visit {
  ListedFolder* folder;
  std::size_t next;
  std::size_t pathLength;
};

// Shows how many files have been listed, and yields; false when the window is closing.
bool Yield(const DriveWalk& walk, const DriveCatalogue& catalogue, const RunContext& context) {
  context.view.SetFileCount(std::max<std::int64_t>(walk.FilesListed, catalogue.LastIndex() + 1));
  return context.YieldToWindow();
}

bool WaitUntilListed(DriveWalk& walk, const ListedFolder& folder, const DriveCatalogue& catalogue,
                     const RunContext& context) {
  while (!folder.Listed) {
    if (walk.Broken) std::rethrow_exception(walk.Failure);
    if (!Yield(walk, catalogue, context)) return false;
    walk.Woken.AcquireWithin(kWaitMilliseconds);
  }
  return true;
}

// Takes what folder (whose path is path) holds into the catalogue, and reports its failures.
WalkOutcome TakeFolder(ListedFolder& folder, const std::u16string& path, DriveCatalogue& catalogue,
                       const DriveWalk& walk, const RunContext& context) {
  // The RelativePath: the full path without the drive letter and colon.
  const std::u16string_view relative = std::u16string_view(path).substr(2);
  for (std::size_t k = 0; k < folder.Files.size(); ++k) {
    catalogue.AddFile(folder.Files[k].Key, relative, folder.FileName(k));
    if ((catalogue.LastIndex() + 1) % kFilesBetweenYields == 0 &&
        !Yield(walk, catalogue, context)) {
      return WalkOutcome::Cancelled;
    }
  }
  for (const WalkError& error : folder.Errors) {
    ReportApiError(context.output, error.Item, error.Error);
  }
  folder.Files = {};
  folder.Names = {};
  folder.Errors = {};
  return folder.Outcome;
}

// The next folder to take after those visited, its path in path; none when all are taken.
// Each folder whose whole tree has been taken is let go.
ListedFolder* NextFolder(std::vector<Visit>& visits, std::u16string& path) {
  while (!visits.empty()) {
    Visit& visit = visits.back();
    auto& subfolders = visit.folder->Subfolders;
    if (visit.next < subfolders.size()) {
      ListedFolder* next = subfolders[visit.next++].get();
      path.resize(visit.pathLength);
      path.append(next->Name).push_back(platform::kPathSeparator);
      return next;
    }
    visits.pop_back();
    if (!visits.empty()) visits.back().folder->Subfolders[visits.back().next - 1].reset();
  }
  return nullptr;
}

}  // namespace

WalkOutcome ListFilesRecursive(DriveWalk& walk, DriveCatalogue& catalogue,
                               const RunContext& context) {
  if (!Yield(walk, catalogue, context)) return WalkOutcome::Cancelled;
  std::u16string path = walk.Root;
  std::vector<Visit> visits;
  for (ListedFolder* folder = &walk.Top; folder != nullptr; folder = NextFolder(visits, path)) {
    if (!WaitUntilListed(walk, *folder, catalogue, context)) return WalkOutcome::Cancelled;
    const WalkOutcome taken = TakeFolder(*folder, path, catalogue, walk, context);
    if (taken != WalkOutcome::Walked) return taken;
    visits.push_back({folder, 0, path.size()});
  }
  context.view.SetFileCount(catalogue.LastIndex() + 1);
  // A folder opened from the one above it can still be listed once the drive has been
  // unmounted or moved away: then every listing went well, but the drive is gone all the same.
  return platform::DiskAccessible(walk.Root) ? WalkOutcome::Walked : WalkOutcome::DriveGone;
}

}  // namespace quillmere
