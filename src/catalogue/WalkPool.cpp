// Each thread lists whole folders with a chain of its own, and writes only to the folder it
// lists: what the folder holds, and the failures in the order they happened, for the
// catalogue's thread to take and the run's thread to report in their turn.
#include "catalogue/WalkPool.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "output/ErrorReport.h"
#include "platform/FolderChain.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

using platform::FindRecord;
using platform::SearchResult;

constexpr int kFirstThreads = 4;
constexpr auto kSampleTime = std::chrono::milliseconds(20);
constexpr std::int32_t kParkedMilliseconds = 5;

// The file system's own entries for the folder and its parent (Windows lists them), by their
// exact code units: a name that only looks like them ("．", "." + U+200B) is a real file.
bool IsDotEntry(std::u16string_view name) {
  return name == u"." || name == u"..";
}

// The order of the folders still to list: the first of one thread's walk on top, as the
// catalogue takes them in that order.
bool LaterInTheWalk(const ListedFolder* x, const ListedFolder* y) {
  return WalkedBefore(*y, *x);
}

// A failure about the entry name of folder (the folder itself where name is empty).
void Note(std::vector<WalkError>& errors, std::u16string_view folder, std::u16string_view name,
          std::int32_t error) {
  if (error == 0) return;
  std::u16string item(folder);
  errors.push_back({item.append(name), error});
}

// Local broken-down form of one UTC file time, noting each call that fails.
bool ConvertTime(platform::FileTime utc, platform::SystemTime& broken,
                 const platform::UtcOffset& offset, platform::FileTime& local,
                 std::vector<WalkError>& errors, std::u16string_view folder,
                 std::u16string_view name) {
  bool converted = true;
  if (!platform::UtcToLocalFileTime(utc, offset, local)) {
    Note(errors, folder, name, platform::SavedError());
    converted = false;
  }
  if (!platform::FileTimeToBrokenDown(local, broken)) {
    Note(errors, folder, name, platform::SavedError());
    converted = false;
  }
  return converted;
}

// A folder whose listing failed. Where the drive itself is gone (its root no longer leads to
// it), that explains every failure and nothing is noted; otherwise the folder is, so it does
// not pass for an empty one. A root that could not even be opened leaves nothing to compare:
// the drive is as good as gone, or every file of the other would be on it alone.
WalkOutcome ListingFailed(const DriveWalk& drive, const std::u16string& folder, bool root,
                          bool opened, std::vector<WalkError>& errors) {
  const std::int32_t error = platform::SavedError();
  if (!platform::DiskAccessible(drive.Root)) return WalkOutcome::DriveGone;
  Note(errors, folder, {}, error);
  return root && !opened ? WalkOutcome::DriveGone : WalkOutcome::Walked;
}

}  // namespace

struct WalkPool::Worker {
  platform::FolderChain chain;
  FindRecord record;
  platform::FileTime local;
  platform::SystemTime created;
  platform::SystemTime written;
  std::u16string storedName;  // a name with its separators replaced (see kSeparatorInName)
  std::u16string folder;      // the path of the folder being listed, ending in the separator
  std::vector<std::u16string_view> names;  // its folders from the root down
  PathPatterns::Scratch patterns;

  // A name that holds the separator itself (a Linux name seen through Wine) stays one name:
  // its separators become platform::kSeparatorInName, so it never joins folders.
  std::u16string_view StoredName() {
    if (!record.NameHoldsSeparator) return record.FileName;
    storedName.assign(record.FileName);
    std::replace(storedName.begin(), storedName.end(), platform::kPathSeparator,
                 platform::kSeparatorInName);
    return storedName;
  }

  // The size and local times of the entry listed last, noting each failure about folder's
  // file there.
  AttributeKey KeyOf(const platform::UtcOffset& offset, std::vector<WalkError>& errors) {
    AttributeKey key;
    key.Size = std::uint64_t{record.SizeHigh} << 32 | record.SizeLow;
    const std::u16string_view name = record.FileName;
    if (record.MetadataError != 0) {
      Note(errors, folder, name, record.MetadataError);
      key.Unread = true;
      return key;
    }
    const bool wasCreated =
        ConvertTime(record.CreationTime, created, offset, local, errors, folder, name);
    const bool wasWritten =
        ConvertTime(record.LastWriteTime, written, offset, local, errors, folder, name);
    key.Created = PackTime(created);
    key.Written = PackTime(written);
    key.Unread = !(wasCreated && wasWritten);
    return key;
  }

  void AddFile(ListedFolder& listed, const platform::UtcOffset& offset) {
    const AttributeKey key = KeyOf(offset, listed.Errors);
    listed.Names.append(StoredName());
    listed.Files.push_back({key, listed.Names.size()});
  }
};

WalkPool::WalkPool(const std::vector<DriveWalk*>& drives, int threads, const RunContext& context)
    : drives_(drives),
      context_(context),
      pending_(drives.size()),
      outstanding_(static_cast<std::int64_t>(drives.size())),
      count_(threads > 0 ? threads : platform::ProcessorCount()),
      tuned_(threads <= 0),
      tuner_(kFirstThreads, count_) {
  active_ = tuned_ ? tuner_.Active() : count_;
  sampled_ = std::chrono::steady_clock::now();
  nextSample_ = (sampled_ + kSampleTime).time_since_epoch().count();
  for (std::size_t d = 0; d < drives_.size(); ++d) pending_[d].push_back(&drives_[d]->Top);
  for (int k = 0; k < count_; ++k) workers_.push_back(std::make_unique<Worker>());
  for (int k = 0; k < count_; ++k) {
    try {
      threads_.push_back(std::make_unique<platform::Thread>(
          [this, k, &worker = *workers_[static_cast<std::size_t>(k)]] { Work(worker, k); }));
    } catch (const std::system_error&) {
      // The system has no more threads to give: those it gave do the work, and without one
      // the walk is as stuck as without memory.
      if (threads_.empty()) throw std::bad_alloc();
      break;
    }
  }
  active_ = std::min<int>(active_, static_cast<int>(threads_.size()));
}

WalkPool::~WalkPool() {
  End();
  threads_.clear();
  if (context_.options == nullptr) return;
  for (const auto& worker : workers_) context_.options->Excluded.Record(worker->patterns);
}

void WalkPool::End() {
  ended_ = true;
  const auto everyone = static_cast<std::int32_t>(count_);
  work_.Release(everyone);
  parked_.Release(everyone);
}

void WalkPool::Fail(std::exception_ptr failure) {
  {
    std::lock_guard guard(lock_);
    for (DriveWalk* drive : drives_) drive->Break(failure);
  }
  End();
}

void WalkPool::Work(Worker& worker, int index) {
  try {
    ListedFolder* folder = nullptr;
    DriveWalk* drive = nullptr;
    while (!ended_) {
      const bool along = folder == nullptr;
      if (along && !Take(index, folder, drive)) return;
      folder = List(*drive, *folder, along, worker);
    }
  } catch (...) {
    Fail(std::current_exception());
  }
}

bool WalkPool::Take(int index, ListedFolder*& folder, DriveWalk*& drive) {
  while (index >= active_ && !ended_) parked_.AcquireWithin(kParkedMilliseconds);
  for (;;) {
    {
      std::lock_guard guard(lock_);
      if (ended_) return false;
      for (std::size_t turn = 0; turn < pending_.size(); ++turn) {
        const std::size_t d = (nextDrive_ + turn) % pending_.size();
        if (pending_[d].empty()) continue;
        if (tuned_) nextDrive_ = d + 1;
        std::pop_heap(pending_[d].begin(), pending_[d].end(), LaterInTheWalk);
        folder = pending_[d].back();
        pending_[d].pop_back();
        drive = drives_[d];
        return true;
      }
      ++waiting_;
    }
    work_.Acquire();
  }
}

ListedFolder* WalkPool::List(DriveWalk& drive, ListedFolder& folder, bool along, Worker& worker) {
  FindRecord& record = worker.record;
  std::u16string& path = worker.folder;
  SearchResult result;
  if (folder.Parent == nullptr) {
    path = drive.Root;
    result = worker.chain.Open(0, {}, path, record);
  } else if (along) {
    worker.names.clear();
    for (const ListedFolder* f = &folder; f->Parent != nullptr; f = f->Parent) {
      worker.names.push_back(f->Name);
    }
    std::reverse(worker.names.begin(), worker.names.end());
    path = drive.Root;
    for (std::u16string_view name : worker.names)
      path.append(name).push_back(platform::kPathSeparator);
    result = worker.chain.OpenAlong(drive.Root, worker.names, path, record);
  } else {
    path.append(folder.Name).push_back(platform::kPathSeparator);
    result = worker.chain.Open(folder.Depth, folder.Name, path, record);
  }
  const bool opened = result != SearchResult::Failed;
  while (result == SearchResult::Entry) {
    if (ended_) return nullptr;
    if (context_.entryListed) context_.entryListed(record);
    const bool isFolder = (record.Attributes & platform::kDirectoryAttribute) != 0;
    if (!IsDotEntry(record.FileName) &&
        !IsExcluded(context_.options, path, record.FileName, isFolder, worker.patterns)) {
      if (!isFolder) {
        worker.AddFile(folder, context_.scratch.OffsetFromUtc);
      } else if (!record.NameHoldsSeparator) {
        folder.Subfolders.push_back(std::make_unique<ListedFolder>(&folder, record.FileName));
      } else {
        // Its path leads elsewhere, so it cannot be opened by it.
        Note(folder.Errors, path, worker.StoredName(), platform::kInvalidNameError);
      }
    }
    result = worker.chain.Next(record);
  }
  // Failed covers a listing cut short as well as one that never began.
  if (result == SearchResult::Failed) {
    folder.Outcome = ListingFailed(drive, path, folder.Parent == nullptr, opened, folder.Errors);
  }
  Tune(folder.Files.size() + folder.Subfolders.size());
  return Finish(drive, folder);
}

ListedFolder* WalkPool::Finish(DriveWalk& drive, ListedFolder& folder) {
  drive.FilesListed += static_cast<std::int64_t>(folder.Files.size());
  const auto& subfolders = folder.Subfolders;
  ListedFolder* next = subfolders.empty() ? nullptr : subfolders.front().get();
  outstanding_ += static_cast<std::int64_t>(subfolders.size());
  if (subfolders.size() > 1) {
    std::int64_t woken = 0;
    {
      std::lock_guard guard(lock_);
      const auto d = std::find(drives_.begin(), drives_.end(), &drive) - drives_.begin();
      auto& pending = pending_[static_cast<std::size_t>(d)];
      for (std::size_t k = 1; k < subfolders.size(); ++k) {
        pending.push_back(subfolders[k].get());
        std::push_heap(pending.begin(), pending.end(), LaterInTheWalk);
      }
      woken = std::min(waiting_, static_cast<std::int64_t>(subfolders.size() - 1));
      waiting_ -= woken;
    }
    if (woken > 0) work_.Release(static_cast<std::int32_t>(woken));
  }
  // From here on the catalogue's thread may take the folder and let it go.
  folder.Listed = true;
  if (outstanding_.fetch_sub(1) == 1) End();
  return next;
}

void WalkPool::Tune(std::size_t entries) {
  if (!tuned_) return;
  entries_ += static_cast<std::int64_t>(entries);
  const auto now = std::chrono::steady_clock::now();
  if (now.time_since_epoch().count() < nextSample_) return;
  std::lock_guard guard(tuneLock_);
  if (now.time_since_epoch().count() < nextSample_) return;
  const std::int64_t listed = entries_;
  const std::chrono::duration<double> elapsed = now - sampled_;
  const int before = active_;
  active_ = tuner_.Sample(static_cast<double>(listed - entriesSampled_) / elapsed.count());
  if (active_ > before) parked_.Release(active_ - before);
  entriesSampled_ = listed;
  sampled_ = now;
  nextSample_ = (now + kSampleTime).time_since_epoch().count();
}

}  // namespace quillmere
