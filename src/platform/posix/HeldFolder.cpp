// Folders held open on Linux: an O_PATH descriptor, reached through /proc/self/fd, where the
// kernel follows it to the folder itself without spelling out its path.
#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

constexpr int kNotOpen = -1;
constexpr int kHoldFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

}  // namespace

HeldFolder::HeldFolder(const std::u16string& path)
    : handle_(::open(ToUtf8(path).c_str(), kHoldFlags)) {
  if (handle_ == kNotOpen) {
    error_ = errno;
  } else {
    drivePath_ = u"/proc/self/fd/" + FromUtf8(std::to_string(handle_));
  }
  SaveError(error_);
}

HeldFolder::~HeldFolder() {
  if (IsOpen()) ::close(static_cast<int>(handle_));
}

bool HeldFolder::SameFolderAs(const HeldFolder& other) const {
  struct stat mine;
  struct stat theirs;
  // A folder that is not open has no descriptor, and fstat refuses it (EBADF).
  const bool known = ::fstat(static_cast<int>(handle_), &mine) == 0 &&
                     ::fstat(static_cast<int>(other.handle_), &theirs) == 0;
  SaveError(known ? 0 : errno);
  return known && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

}  // namespace quillmere::platform
