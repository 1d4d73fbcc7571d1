// Linux walker: one folder's listing, and the depth-first walk of a tree on one thread.
#include "FolderWalk.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <utility>

namespace quillmere::bench {

namespace {

constexpr int kStatxFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
constexpr unsigned kStatxMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;
constexpr std::size_t kListingBytes = 64 * 1024;

// Moves from the folder open as fd to its entry name, closing the one left; false when name
// cannot be opened, fd then still open.
bool MoveTo(int& fd, const char* name) {
  const int next = ::openat(fd, name, kFolderFlags);
  if (next == -1) return false;
  ::close(fd);
  fd = next;
  return true;
}

}  // namespace

std::vector<std::string> ListFolder(int fd, WalkTally& tally) {
  // One buffer a thread, as threads list folders side by side.
  alignas(dirent64) thread_local char listing[kListingBytes];
  std::vector<std::string> subfolders;
  for (;;) {
    const ssize_t filled = ::getdents64(fd, listing, sizeof listing);
    if (filled <= 0) {
      if (filled == -1) ++tally.failures;
      return subfolders;
    }
    for (ssize_t at = 0; at < filled;) {
      const auto* entry = reinterpret_cast<const dirent64*>(listing + at);
      at += entry->d_reclen;
      if (IsDotOrDotDot(entry->d_name)) continue;
      struct statx info;
      if (::statx(fd, entry->d_name, kStatxFlags, kStatxMask, &info) == -1) {
        ++tally.failures;
      } else if (S_ISDIR(info.stx_mode)) {
        ++tally.folders;
        subfolders.emplace_back(entry->d_name);
      } else {
        ++tally.files;
        tally.bytes += info.stx_size;
      }
    }
  }
}

void WalkBelow(int fd, std::vector<std::string> subfolders, WalkTally& tally) {
  // The subfolders still to visit, folder by folder from the first one down to the open one.
  std::vector<std::vector<std::string>> left;
  left.push_back(std::move(subfolders));
  while (!left.empty()) {
    if (left.back().empty()) {
      left.pop_back();
      // Lost on the way back up, the walk cannot tell where the names left would lead.
      if (!left.empty() && !MoveTo(fd, "..")) {
        ++tally.failures;
        break;
      }
      continue;
    }
    const std::string name = std::move(left.back().back());
    left.back().pop_back();
    if (MoveTo(fd, name.c_str())) {
      left.push_back(ListFolder(fd, tally));
    } else {
      ++tally.failures;
    }
  }
  ::close(fd);
}

void WalkTree(const char* root, WalkTally& tally) {
  const int fd = ::open(root, kFolderFlags);
  if (fd == -1) {
    ++tally.failures;
    return;
  }
  WalkBelow(fd, ListFolder(fd, tally), tally);
}

}  // namespace quillmere::bench
