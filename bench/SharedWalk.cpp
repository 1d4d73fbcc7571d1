// Linux walker: threads sharing one queue of folders. A folder waiting in the queue is named
// relative to its parent, which stays open until the last of its subfolders has been opened.
#include "SharedWalk.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "FolderWalk.h"
#include "TallyOnThreads.h"

namespace quillmere::bench {

namespace {

// A folder kept open for its subfolders still in the queue; closed with the last of them.
class HeldFolder {
 public:
  HeldFolder(int fd, std::atomic<std::size_t>& held) : fd_(fd), held_(held) { ++held_; }
  ~HeldFolder() {
    ::close(fd_);
    --held_;
  }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  int fd() const { return fd_; }

 private:
  const int fd_;
  std::atomic<std::size_t>& held_;
};

// A folder to list: name in parent, or, without a parent, the path of a tree's root.
struct Folder {
  std::shared_ptr<const HeldFolder> parent;
  std::string name;
};

// Descriptors open besides the folders held: the standard streams; and for each thread, the two
// of its own (a folder, and the next opened from it) and one it may hold past the budget, as the
// threads check the count of folders held side by side.
constexpr std::size_t kStandardStreams = 3;
constexpr std::size_t kOpenPerThread = 3;

// How many folders may be held open: half of what the process may open, as long as what the
// threads open besides still has room.
std::size_t HeldFolderBudget(std::size_t threads) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == -1) return 0;
  const std::size_t besides = kStandardStreams + kOpenPerThread * threads;
  if (limit.rlim_cur <= besides) return 0;
  return std::min<std::size_t>(limit.rlim_cur / 2, limit.rlim_cur - besides);
}

class SharedQueue {
 public:
  SharedQueue(const std::vector<const char*>& roots, std::size_t threads)
      : unfinished_(roots.size()), budget_(HeldFolderBudget(threads)) {
    for (const char* root : roots) queue_.push_back({nullptr, root});
  }

  // One thread's part: folders from the queue until every folder is listed. A thread keeps one
  // subfolder of the folder it lists for itself and shares the others.
  void Work(WalkTally& tally) {
    while (std::optional<Folder> taken = Take()) {
      std::vector<Folder> subfolders = List(std::move(*taken), tally);
      while (!subfolders.empty()) {
        Folder next = std::move(subfolders.back());
        subfolders.pop_back();
        Share(std::move(subfolders));
        subfolders = List(std::move(next), tally);
      }
      Finish();
    }
  }

 private:
  // The next folder to list, waiting while others may still add some; nothing when all are
  // listed.
  std::optional<Folder> Take() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !queue_.empty() || unfinished_ == 0; });
    if (queue_.empty()) return std::nullopt;
    Folder folder = std::move(queue_.back());
    queue_.pop_back();
    return folder;
  }

  void Share(std::vector<Folder> folders) {
    const std::size_t count = folders.size();
    if (count == 0) return;
    {
      const std::lock_guard lock(mutex_);
      unfinished_ += count;
      for (Folder& folder : folders) queue_.push_back(std::move(folder));
    }
    if (count == 1) {
      ready_.notify_one();
    } else {
      ready_.notify_all();
    }
  }

  // Counts off a folder taken from the queue, with the ones its thread kept after it.
  void Finish() {
    const std::lock_guard lock(mutex_);
    if (--unfinished_ == 0) ready_.notify_all();
  }

  // Opens and lists the folder; its subfolders, to be listed after it. When too many folders are
  // held open already, the thread walks the folder's subfolders itself, with one descriptor.
  std::vector<Folder> List(Folder folder, WalkTally& tally) {
    const int at = folder.parent ? folder.parent->fd() : AT_FDCWD;
    const int fd = ::openat(at, folder.name.c_str(), kFolderFlags);
    folder.parent.reset();
    if (fd == -1) {
      ++tally.failures;
      return {};
    }
    std::vector<std::string> names = ListFolder(fd, tally);
    if (names.empty()) {
      ::close(fd);
      return {};
    }
    if (held_ >= budget_) {
      WalkBelow(fd, std::move(names), tally);
      return {};
    }
    const auto held = std::make_shared<const HeldFolder>(fd, held_);
    std::vector<Folder> subfolders;
    subfolders.reserve(names.size());
    for (std::string& name : names) subfolders.push_back({held, std::move(name)});
    return subfolders;
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  // Last in, first out: the walk goes deep before wide, so that few folders are held open.
  std::vector<Folder> queue_;
  // Folders in the queue or taken from it and not yet counted off.
  std::size_t unfinished_;
  std::atomic<std::size_t> held_ = 0;
  const std::size_t budget_;
};

}  // namespace

WalkTally WalkShared(const std::vector<const char*>& roots, std::size_t threads) {
  SharedQueue queue(roots, threads);
  return TallyOnThreads(threads, [&queue](std::size_t, WalkTally& tally) { queue.Work(tally); });
}

}  // namespace quillmere::bench
