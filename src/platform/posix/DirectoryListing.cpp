// Directory listings on Linux: the folder's entries read with getdents64 from its descriptor,
// each described with statx (a symbolic link as itself) unless the listing says it is a
// folder; "." and ".." are never listed.
#include "posix/DirectoryListing.h"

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

// A listing by OpenDirectorySearch, which owns its descriptor.
struct SearchState {
  DirectoryListing listing;
};

namespace {

constexpr int kStatxFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
constexpr unsigned kStatxMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;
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

FileTime FileTimeOf(const statx_timestamp& time) {
  return FileTimeFromUnix(time.tv_sec, time.tv_nsec);
}

// Some file systems record no birth time, and some image tools leave it at exactly 0.
bool HasBirthTime(const struct statx& info) {
  return (info.stx_mask & STATX_BTIME) != 0 &&
         (info.stx_btime.tv_sec != 0 || info.stx_btime.tv_nsec != 0);
}

void Describe(const struct statx& info, FindRecord& record) {
  record.Attributes = S_ISDIR(info.stx_mode) ? kDirectoryAttribute : 0;
  record.LastWriteTime = FileTimeOf(info.stx_mtime);
  record.CreationTime = HasBirthTime(info) ? FileTimeOf(info.stx_btime) : record.LastWriteTime;
  record.SizeHigh = static_cast<std::uint32_t>(info.stx_size >> 32);
  record.SizeLow = static_cast<std::uint32_t>(info.stx_size);
  record.MetadataError = 0;
}

// The entry as the listing alone gives it, with error as the reason nothing more was read (0
// when nothing was asked). The listing's own type says whether it is a folder; where it has
// none (DT_UNKNOWN), the entry counts as a file.
void DescribeFromListing(FindRecord& record, unsigned char type, std::int32_t error) {
  record.Attributes = type == DT_DIR ? kDirectoryAttribute : 0;
  record.CreationTime = record.LastWriteTime = FileTime{};
  record.SizeHigh = record.SizeLow = 0;
  record.MetadataError = error;
}

// The folder's own entry and its parent's, by their exact bytes.
bool IsDotName(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

void ReadEntry(int folder, const dirent64& entry, FindRecord& record) {
  FromUtf8(entry.d_name, record.FileName);
  // A folder is looked at when it is opened, and only if the walk goes there.
  if (entry.d_type == DT_DIR) {
    SaveError(0);
    DescribeFromListing(record, entry.d_type, 0);
    return;
  }
  struct statx info;
  if (::statx(folder, entry.d_name, kStatxFlags, kStatxMask, &info) == -1) {
    // The entry vanished or cannot be looked at (in a folder that may be listed but not
    // searched): it is listed all the same, without metadata.
    const int error = errno;
    SaveError(error);
    DescribeFromListing(record, entry.d_type, error);
    return;
  }
  SaveError(0);
  Describe(info, record);
}

// The next record of the listing; nullptr at its end (errno 0) or when reading failed.
const dirent64* NextRecord(DirectoryListing& listing) {
  if (listing.next == listing.end) {
    const ssize_t read = ::getdents64(listing.fd, listing.buffer, sizeof listing.buffer);
    if (read <= 0) {
      if (read == 0) errno = 0;
      return nullptr;
    }
    listing.next = 0;
    listing.end = static_cast<std::size_t>(read);
  }
  const auto* entry = reinterpret_cast<const dirent64*>(listing.buffer + listing.next);
  listing.next += entry->d_reclen;
  return entry;
}

}  // namespace

SearchResult NextListed(DirectoryListing& listing, FindRecord& record) {
  for (;;) {
    const dirent64* entry = NextRecord(listing);
    if (entry == nullptr) {
      const int error = errno;
      SaveError(error);
      return error == 0 ? SearchResult::End : SearchResult::Failed;
    }
    if (IsDotName(entry->d_name)) continue;
    ReadEntry(listing.fd, *entry, record);
    return SearchResult::Entry;
  }
}

void CloseSearchState::operator()(SearchState* search) const {
  SaveError(::close(search->listing.fd) == -1 ? errno : 0);
  delete search;
}

int OpenDirectory(const std::string& path) {
  int at = AT_FDCWD;
  std::size_t start = 0;
  // A path the kernel cannot take whole is walked in parts cut at separators, each opened
  // from the folder before it.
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
  SearchHandle search(new SearchState);
  search->listing.Begin(fd);
  const SearchResult first = NextListed(search->listing, record);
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
  return NextListed(handle->listing, record);
}

}  // namespace quillmere::platform
