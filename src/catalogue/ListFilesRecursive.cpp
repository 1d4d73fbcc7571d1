// The catalogue's side of a walk: the folders the threads have listed, taken in the order of a
// walk by one thread, one path growing and shrinking with it; each folder let go once its
// whole tree is in the catalogue.
#include "catalogue/ListFilesRecursive.h"

#include <exception>
#include <vector>

#include "platform/Path.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

// How long to wait before looking for a listed folder again: a wake-up for every folder would
// cost more than taking it.
constexpr std::int32_t kWaitMilliseconds = 1;

// A folder in the catalogue whose subfolders are taken one by one: the next one's index, and
// the length of the folder's path.
struct Visit {
  ListedFolder* folder;
  std::size_t next;
  std::size_t pathLength;
};

bool WaitUntilListed(DriveWalk& walk, const ListedFolder& folder, const std::atomic<bool>& stop) {
  while (!folder.Listed) {
    if (walk.Broken) std::rethrow_exception(walk.Failure);
    if (stop) return false;
    walk.Woken.AcquireWithin(kWaitMilliseconds);
  }
  return true;
}

// Takes what folder (whose path is path) holds into the catalogue, and gives its failures.
WalkOutcome TakeFolder(ListedFolder& folder, const std::u16string& path, DriveCatalogue& catalogue,
                       const std::function<void(WalkError&&)>& failed) {
  // The RelativePath: the full path without the drive letter and colon.
  const std::u16string_view relative = std::u16string_view(path).substr(2);
  for (std::size_t k = 0; k < folder.Files.size(); ++k) {
    catalogue.AddFile(folder.Files[k].Key, relative, folder.FileName(k));
  }
  for (WalkError& error : folder.Errors) failed(std::move(error));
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
                               const std::function<void(WalkError&&)>& failed,
                               const std::atomic<bool>& stop, const std::function<void()>& taken) {
  std::u16string path = walk.Root;
  std::vector<Visit> visits;
  for (ListedFolder* folder = &walk.Top; folder != nullptr; folder = NextFolder(visits, path)) {
    if (!WaitUntilListed(walk, *folder, stop)) return WalkOutcome::Cancelled;
    const WalkOutcome outcome = TakeFolder(*folder, path, catalogue, failed);
    if (outcome != WalkOutcome::Walked) return outcome;
    if (taken) taken();
    visits.push_back({folder, 0, path.size()});
  }
  // A folder opened from the one above it can still be listed once the drive has been
  // unmounted or moved away: then every listing went well, but the drive is gone all the same.
  return platform::DiskAccessible(walk.Root) ? WalkOutcome::Walked : WalkOutcome::DriveGone;
}

}  // namespace quillmere
