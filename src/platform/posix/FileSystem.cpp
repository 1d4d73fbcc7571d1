// Directory listings on Linux: the folder opened by any length of path, its entries read with
// readdir and described with statx, never following a symbolic link or leaving the drive.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/SystemError.h"
#include "platform/Utf.h"
#include "posix/FileTimes.h"
#include "posix/NativePath.h"

namespace quillmere::platform {

struct SearchState {
  DIR* dir;
  // The device of the listed folder: a folder on another one is another drive's.
  unsigned deviceMajor;
  unsigned deviceMinor;
};

namespace {

constexpr int kStatxFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
constexpr unsigned kStatxMask = STATX_TYPE | STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_BTIME;
constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kPassFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
// The kernel takes paths shorter than PATH_MAX bytes in one call.
constexpr std::size_t kLongestPathPart = PATH_MAX - 1;

// Opens the folder at path with flags, relative to the folder at; closes at (unless it is
// AT_FDCWD) whatever happens, keeping the errno of the open.
int OpenFrom(int at, const char* path, int flags) {
  const int fd = ::openat(at, path, flags);
  const int error = errno;
  if (at != AT_FDCWD) ::close(at);
  errno = error;
  return fd;
}

// Opens the folder at path for listing, however long path is: a path the kernel cannot take
// whole is walked in parts cut at separators, each opened from the folder before it.
int OpenDirectory(const std::string& path) {
  int at = AT_FDCWD;
  std::size_t start = 0;
  while (path.size() - start > kLongestPathPart) {
    const std::size_t cut = path.rfind('/', start + kLongestPathPart - 1);
    // A single name longer than any path: let the kernel refuse the rest.
    if (cut == std::string::npos || cut < start) break;
    at = OpenFrom(at, path.substr(start, cut + 1 - start).c_str(), kPassFlags);
    if (at == -1) return -1;
    start = cut + 1;
  }
  return OpenFrom(at, path.c_str() + start, kListFlags);
}

FileTime FileTimeOf(const statx_timestamp& time) {
  return FileTimeFromUnix(time.tv_sec, time.tv_nsec);
}

// Some file systems record no birth time, and some image tools leave it at exactly 0.
bool HasBirthTime(const struct statx& info) {
  return (info.stx_mask & STATX_BTIME) != 0 &&
         (info.stx_btime.tv_sec != 0 || info.stx_btime.tv_nsec != 0);
}

// A folder where another file system (or a bind mount) begins belongs to a drive of its own.
// At the root of a mount this also drops "." and "..", as a Windows drive root lists neither.
// Where the kernel says which folders are mount roots, only that counts: a btrfs subvolume
// has a device number of its own but is no mount, and its files belong to this drive.
bool IsMountedFolder(const SearchState& search, const struct statx& info) {
  if (!S_ISDIR(info.stx_mode)) return false;
  if ((info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
    return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  }
  return info.stx_dev_major != search.deviceMajor || info.stx_dev_minor != search.deviceMinor;
}

void Describe(const struct statx& info, FindRecord& record) {
  record.Attributes = S_ISDIR(info.stx_mode) ? kDirectoryAttribute : 0;
  record.LastWriteTime = FileTimeOf(info.stx_mtime);
  record.LastAccessTime = FileTimeOf(info.stx_atime);
  record.CreationTime = HasBirthTime(info) ? FileTimeOf(info.stx_btime) : record.LastWriteTime;
  record.SizeHigh = static_cast<std::uint32_t>(info.stx_size >> 32);
  record.SizeLow = static_cast<std::uint32_t>(info.stx_size);
  record.MetadataError = 0;
}

// The listing's own word on the entry's type says whether it is a folder; where it has none
// (DT_UNKNOWN), the entry counts as a file.
void DescribeUnread(FindRecord& record, const dirent& entry, std::int32_t error) {
  record.Attributes = entry.d_type == DT_DIR ? kDirectoryAttribute : 0;
  record.CreationTime = record.LastAccessTime = record.LastWriteTime = FileTime{};
  record.SizeHigh = record.SizeLow = 0;
  record.MetadataError = error;
}

// Fills record with the entry; false when the entry is left out of the listing.
bool ReadEntry(const SearchState& search, const dirent& entry, FindRecord& record) {
  struct statx info;
  if (::statx(::dirfd(search.dir), entry.d_name, kStatxFlags, kStatxMask, &info) == -1) {
    // The entry vanished or cannot be looked at (a folder that may be listed but not
    // searched): it is listed all the same, without metadata.
    SaveError(errno);
    DescribeUnread(record, entry, errno);
  } else {
    if (IsMountedFolder(search, info)) return false;
    SaveError(0);
    Describe(info, record);
  }
  FromUtf8(entry.d_name, record.FileName);
  return true;
}

SearchResult NextEntry(SearchState& search, FindRecord& record) {
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(search.dir);
    if (entry == nullptr) {
      const int error = errno;
      SaveError(error);
      return error == 0 ? SearchResult::End : SearchResult::Failed;
    }
    if (ReadEntry(search, *entry, record)) return SearchResult::Entry;
  }
}

// The listing of the folder open as fd, which it takes over; none (error saved) on failure.
SearchHandle StartSearch(int fd) {
  struct statx folder;
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE, &folder) == -1) {
    SaveError(errno);
    ::close(fd);
    return nullptr;
  }
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    SaveError(errno);
    ::close(fd);
    return nullptr;
  }
  return SearchHandle(new SearchState{dir, folder.stx_dev_major, folder.stx_dev_minor});
}

}  // namespace

void CloseSearchState::operator()(SearchState* search) const {
  SaveError(::closedir(search->dir) == -1 ? errno : 0);
  delete search;
}

SearchResult OpenDirectorySearch(const std::u16string& pattern, SearchHandle& handle,
                                 FindRecord& record) {
  handle.reset();
  const std::u16string folder =
      pattern.ends_with(u'*') ? pattern.substr(0, pattern.size() - 1) : pattern;
  const auto path = NativePath(folder);
  if (!path) return SearchResult::Failed;
  const int fd = OpenDirectory(*path);
  if (fd == -1) {
    SaveError(errno);
    return SearchResult::Failed;
  }
  SearchHandle search = StartSearch(fd);
  if (!search) return SearchResult::Failed;
  const SearchResult first = NextEntry(*search, record);
  if (first == SearchResult::Entry) {
    handle = std::move(search);
  } else {
    // Closing must not hide why the listing ended.
    const std::int32_t error = SavedError();
    search.reset();
    SaveError(error);
  }
  return first;
}

SearchResult NextDirectoryEntry(const SearchHandle& handle, FindRecord& record) {
  if (!handle) {
    SaveError(EBADF);
    return SearchResult::Failed;
  }
  return NextEntry(*handle, record);
}

}  // namespace quillmere::platform
