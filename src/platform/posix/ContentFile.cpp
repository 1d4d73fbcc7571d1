// Reading files below a drive's root on Linux: openat2 from the root's folder, beneath it only,
// through no link and into no other mount (as the walk goes), in pieces where a path is longer
// than the system takes at once; posix_fadvise for the cache. A file whose first block is in
// the cache already (its first read, RWF_NOWAIT, finds it there) stays there: someone uses it.
// Of any other, each block read is dropped again.
#include "platform/ContentFile.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/SystemError.h"
#include "platform/Utf.h"
#include "posix/NativePath.h"

namespace quillmere::platform {

namespace {

constexpr std::uint64_t kBeneath = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV;

int OpenBeneath(int folder, const std::string& path, std::uint64_t flags) {
  open_how how{};
  how.flags = flags;
  how.resolve = kBeneath;
  int fd = -1;
  do {
    fd = static_cast<int>(::syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The file at path below folder, opened with flags: a path longer than the system takes at once
// is opened a few folders at a time.
int OpenPieces(int folder, std::string_view path, std::uint64_t flags) {
  int at = folder;
  while (path.size() >= PATH_MAX) {
    const std::size_t cut = path.rfind('/', PATH_MAX - 1);
    if (cut == std::string_view::npos || cut == 0) {
      errno = ENAMETOOLONG;
      break;
    }
    const int next = OpenBeneath(at, std::string(path.substr(0, cut)),
                                 O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (at != folder) ::close(at);
    if (next < 0) return -1;
    at = next;
    path.remove_prefix(cut + 1);
  }
  const int fd = path.size() < PATH_MAX ? OpenBeneath(at, std::string(path), flags) : -1;
  const int error = errno;
  if (at != folder) ::close(at);
  errno = error;
  return fd;
}

}  // namespace

struct ContentRoot::State {
  std::u16string root;
  int folder = -1;
  int error = 0;  // why the root's folder could not be opened
};

ContentRoot::ContentRoot(std::u16string root) : state_(std::make_unique<State>()) {
  state_->root = std::move(root);
}

ContentRoot::~ContentRoot() {
  if (state_->folder >= 0) ::close(state_->folder);
}

struct ContentFile::State {
  int fd = -1;
  off_t read = 0;       // how far the file has been read
  bool probed = false;  // whether the first read looked in the cache
  bool drop = false;    // whether what is read is dropped from the cache
};

ContentFile::ContentFile() : state_(std::make_unique<State>()) {}

ContentFile::~ContentFile() {
  Close();
}

bool ContentFile::Open(ContentRoot& root, std::u16string_view relative) {
  Close();
  ContentRoot::State& folder = *root.state_;
  if (folder.folder < 0 && folder.error == 0) {
    const auto native = NativePath(folder.root);
    folder.folder = native ? ::open(native->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    if (folder.folder < 0) folder.error = native ? errno : SavedError();
  }
  if (folder.folder < 0) {
    SaveError(folder.error);
    return false;
  }
  // O_NONBLOCK: a pipe put in a file's place would otherwise hold the open up for ever.
  const int fd = OpenPieces(folder.folder, ToUtf8(relative.substr(1)),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    SaveError(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    SaveError(kNotAFileError);
    return false;
  }
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  state_->fd = fd;
  state_->read = 0;
  state_->probed = false;
  SaveError(0);
  return true;
}

std::int64_t ContentFile::Read(char* buffer, std::size_t size) {
  ssize_t count = -1;
  if (!state_->probed) {
    iovec piece{buffer, size};
    count = ::preadv2(state_->fd, &piece, 1, -1, RWF_NOWAIT);
    state_->probed = true;
    state_->drop = count < 0;
  }
  while (count < 0) {
    count = ::read(state_->fd, buffer, size);
    if (count < 0 && errno != EINTR) break;
  }
  if (count < 0) {
    SaveError(errno);
    return -1;
  }
  if (state_->drop) ::posix_fadvise(state_->fd, state_->read, count, POSIX_FADV_DONTNEED);
  state_->read += count;
  SaveError(0);
  return count;
}

void ContentFile::Close() {
  if (state_->fd >= 0) ::close(state_->fd);
  state_->fd = -1;
}

}  // namespace quillmere::platform
