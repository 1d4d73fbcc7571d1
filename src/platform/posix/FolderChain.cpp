// A walk's folders on Linux: each subfolder opened by its name alone, relative to the folder
// above it, which is held open or opened again from the nearest folder still held; never
// through a symbolic link, never into another mount.
#include "platform/FolderChain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "platform/SystemError.h"
#include "platform/Utf.h"
#include "posix/DirectoryListing.h"
#include "posix/NativePath.h"

namespace quillmere::platform {

namespace {

// The most folders below the root held open at once: the deepest ones on the way down. A
// folder let go is opened again, from the nearest one held, when the walk comes back to it.
constexpr std::size_t kMostHeldFolders = 16;

// Looks at a subfolder before it is opened: as itself if it is a link, and without
// triggering an automount there, which opening it would.
constexpr int kLookFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Opens a folder on the way down again, known to be no mount point.
constexpr int kHoldFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// What opening a folder gives instead of a descriptor: a failure (its error saved), or a
// folder where another drive begins.
constexpr int kNotOpened = -1;
constexpr int kOtherDrive = -2;

struct Device {
  unsigned major = 0;
  unsigned minor = 0;
};

struct ChainFolder {
  std::string name;  // in its parent; empty for the root
  int fd = -1;       // -1 once let go
  Device device;
};

Device DeviceOf(const struct statx& info) {
  return {info.stx_dev_major, info.stx_dev_minor};
}

// A folder where another file system (or a bind mount) begins belongs to a drive of its own.
// Where the kernel says which folders are mount roots, only that counts: a btrfs subvolume
// has a device number of its own but is no mount, and its files belong to this drive. Where
// it does not, a folder on another device than its parent's is another drive's.
bool IsMountedFolder(const ChainFolder& parent, const struct statx& info) {
  if (!S_ISDIR(info.stx_mode)) return false;
  if ((info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
    return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  }
  return info.stx_dev_major != parent.device.major || info.stx_dev_minor != parent.device.minor;
}

}  // namespace

struct FolderChainState {
  ~FolderChainState() { LetGoFrom(0); }

  // Closes and forgets the folders at depth and below.
  void LetGoFrom(std::size_t depth);
  // The descriptor of the root, or of the subfolder name at depth, opened for listing and held
  // as the chain's folder at that depth; kNotOpened or kOtherDrive when there is none.
  int OpenRoot(const std::u16string& folder);
  int OpenSubfolder(std::size_t depth, std::u16string_view name);
  // The descriptor of the last of names, the folders from root down to it, opened for listing
  // as OpenSubfolder opens it; the folders held on the way are kept, the others opened.
  int OpenAlong(const std::u16string& root, const std::vector<std::u16string_view>& names);

  DirectoryListing listing;

 private:
  // How many of the chain's folders, the root first, lead from root along names.
  std::size_t FoldersAlong(const std::u16string& root,
                           const std::vector<std::u16string_view>& names) const;
  // Counts the folder at depth (below the root) as held, letting the shallowest held go when
  // too many are.
  void Hold(std::size_t depth);
  // The descriptor of the folder at depth, opened again (with every folder between) from the
  // nearest folder held above it when it was let go; -1 (errno set) when that fails.
  int Held(std::size_t depth);

  std::u16string root_;               // the path folders_[0] was opened by
  std::vector<ChainFolder> folders_;  // folders_[d]: the folder at depth d
  std::deque<std::size_t> held_;      // the depths below the root held open, shallowest first
};

void FolderChainState::LetGoFrom(std::size_t depth) {
  while (folders_.size() > depth) {
    if (folders_.back().fd != -1) ::close(folders_.back().fd);
    folders_.pop_back();
  }
  while (!held_.empty() && held_.back() >= depth) held_.pop_back();
}

void FolderChainState::Hold(std::size_t depth) {
  held_.push_back(depth);
  if (held_.size() <= kMostHeldFolders) return;
  ChainFolder& shallowest = folders_[held_.front()];
  ::close(shallowest.fd);
  shallowest.fd = -1;
  held_.pop_front();
}

int FolderChainState::Held(std::size_t depth) {
  if (folders_[depth].fd != -1) return folders_[depth].fd;
  // Every folder below the nearest one held has been let go.
  for (std::size_t below = held_.empty() ? 1 : held_.back() + 1; below <= depth; ++below) {
    const int fd = ::openat(folders_[below - 1].fd, folders_[below].name.c_str(), kHoldFlags);
    if (fd == -1) return -1;
    folders_[below].fd = fd;
    Hold(below);
  }
  return folders_[depth].fd;
}

int FolderChainState::OpenRoot(const std::u16string& folder) {
  const auto path = NativePath(folder);
  if (!path) return kNotOpened;
  const int fd = OpenDirectory(*path);
  struct statx info;
  if (fd == -1 || ::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE, &info) == -1) {
    SaveError(errno);
    if (fd != -1) ::close(fd);
    return kNotOpened;
  }
  root_ = folder;
  folders_.push_back({std::string(), fd, DeviceOf(info)});
  return fd;
}

std::size_t FolderChainState::FoldersAlong(const std::u16string& root,
                                           const std::vector<std::u16string_view>& names) const {
  if (folders_.empty() || root != root_) return 0;
  std::size_t along = 1;
  while (along < folders_.size() && along <= names.size() &&
         folders_[along].name == ToUtf8(names[along - 1])) {
    ++along;
  }
  return along;
}

int FolderChainState::OpenSubfolder(std::size_t depth, std::u16string_view name) {
  // The parent must be the folder opened last at depth - 1.
  if (folders_.size() != depth) {
    SaveError(EBADF);
    return kNotOpened;
  }
  std::string nativeName = ToUtf8(name);
  const int parent = Held(depth - 1);
  struct statx info;
  if (parent == -1 || ::statx(parent, nativeName.c_str(), kLookFlags, STATX_TYPE, &info) == -1) {
    SaveError(errno);
    return kNotOpened;
  }
  if (IsMountedFolder(folders_[depth - 1], info)) return kOtherDrive;
  const int fd = ::openat(parent, nativeName.c_str(), kListFlags);
  if (fd == -1) {
    SaveError(errno);
    return kNotOpened;
  }
  folders_.push_back({std::move(nativeName), fd, DeviceOf(info)});
  Hold(depth);
  return fd;
}

int FolderChainState::OpenAlong(const std::u16string& root,
                                const std::vector<std::u16string_view>& names) {
  // The folder itself is never kept: opening it again starts its listing anew.
  std::size_t depth = std::min(FoldersAlong(root, names), names.size());
  LetGoFrom(depth);
  if (depth == 0) {
    if (OpenRoot(root) == kNotOpened) return kNotOpened;
    depth = 1;
  }
  int fd = kNotOpened;
  for (; depth <= names.size(); ++depth) {
    fd = OpenSubfolder(depth, names[depth - 1]);
    if (fd < 0) break;
  }
  return fd;
}

void CloseFolderChainState::operator()(FolderChainState* chain) const {
  delete chain;
}

FolderChain::FolderChain() : state_(new FolderChainState) {}

namespace {

// The first entry of the folder open as fd, or what opening it gave instead.
SearchResult StartListing(FolderChainState& chain, int fd, FindRecord& record) {
  if (fd == kOtherDrive) {
    SaveError(0);
    return SearchResult::End;
  }
  if (fd == kNotOpened) return SearchResult::Failed;
  chain.listing.Begin(fd);
  return NextListed(chain.listing, record);
}

}  // namespace

SearchResult FolderChain::Open(std::size_t depth, std::u16string_view name,
                               const std::u16string& folder, FindRecord& record) {
  FolderChainState& chain = *state_;
  chain.listing.Begin(kNotOpened);
  chain.LetGoFrom(depth);
  const int fd = depth == 0 ? chain.OpenRoot(folder) : chain.OpenSubfolder(depth, name);
  return StartListing(chain, fd, record);
}

SearchResult FolderChain::OpenAlong(const std::u16string& root,
                                    const std::vector<std::u16string_view>& names,
                                    const std::u16string&, FindRecord& record) {
  FolderChainState& chain = *state_;
  chain.listing.Begin(kNotOpened);
  return StartListing(chain, chain.OpenAlong(root, names), record);
}

SearchResult FolderChain::Next(FindRecord& record) {
  return NextListed(state_->listing, record);
}

}  // namespace quillmere::platform
