// Writable files on Linux: file descriptors behind FileHandle, drive letters resolved to
// their mapped folders. A report is held with flock; appends share a lock of the whole file.
#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/SystemError.h"
#include "posix/NativePath.h"

namespace quillmere::platform {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file

// Saves errno when result reports a failure (-1), 0 otherwise; true on success.
bool SaveOutcome(long result) {
  const bool succeeded = result != -1;
  SaveError(succeeded ? 0 : errno);
  return succeeded;
}

// Closes fd, which is not to be used after all, and saves error as the open's outcome.
FileHandle Refuse(int fd, int error) {
  ::close(fd);
  SaveError(error);
  return kNoFile;
}

// Saves why name could not be opened: a link there is told apart, which the kernel may report
// as a denied access (in a sticky folder) rather than as a link that O_NOFOLLOW refused.
void SaveOpenError(const std::string& name) {
  const int error = errno;
  struct stat status {};
  const bool link = ::lstat(name.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
  SaveError(link ? kSymbolicLinkError : error);
}

// The name itself, never what a link there points at, and without waiting for a reader when
// it is a FIFO; emptied only once it is held against every other report writer.
FileHandle CreateHeld(const std::string& name) {
  const int fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
  if (fd == -1) {
    SaveOpenError(name);
    return kNoFile;
  }
  struct stat status {};
  if (::fstat(fd, &status) == -1 || ::flock(fd, LOCK_EX | LOCK_NB) == -1) {
    return Refuse(fd, errno);
  }
  // As O_TRUNC would: a device or a FIFO has nothing to empty.
  if (S_ISREG(status.st_mode) && ::ftruncate(fd, 0) == -1) return Refuse(fd, errno);
  if (::fcntl(fd, F_SETFL, 0) == -1) return Refuse(fd, errno);
  return fd;
}

// Takes (F_WRLCK) or drops (F_UNLCK) the appends' lock: the whole file, however long it grows.
// It belongs to the open file description, apart from the flock that holds a report.
int SetAppendLock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  int result = 0;
  do {
    result = ::fcntl(fd, F_OFD_SETLKW, &lock);
  } while (result == -1 && errno == EINTR);
  return result;
}

// Runs write while holding the appends' lock; write's answer, or false without the lock.
template <typename Write>
bool WithAppendLock(FileHandle file, Write write) {
  const int fd = static_cast<int>(file);
  if (!SaveOutcome(SetAppendLock(fd, F_WRLCK))) return false;
  const bool written = write();
  // Dropping a lock that is held cannot fail; write's outcome stays the saved one.
  SetAppendLock(fd, F_UNLCK);
  return written;
}

std::optional<off_t> EndOffset(FileHandle file) {
  const off_t end = ::lseek(static_cast<int>(file), 0, SEEK_END);
  if (!SaveOutcome(end)) return std::nullopt;
  return end;
}

}  // namespace

const std::int32_t kSymbolicLinkError = ELOOP;

OwnedFile OpenForWriting(const std::u16string& path, OpenMode mode) {
  const auto name = NativePath(path);
  if (!name) return OwnedFile();
  if (mode == OpenMode::CreateAlways) return OwnedFile(CreateHeld(*name));
  // Every write goes to the end as the file stands then, whoever else appends.
  const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNewFileMode);
  SaveOutcome(fd);
  return OwnedFile(fd);
}

bool WriteBytes(FileHandle file, const void* bytes, std::size_t n) {
  const auto* next = static_cast<const char*>(bytes);
  std::size_t left = n;
  // At least one call, so that a closed handle fails even for no bytes; a write may be cut
  // short by a signal or a full device, so carry on until every byte is out.
  do {
    const ssize_t written = ::write(static_cast<int>(file), next, left);
    if (written == -1 && errno == EINTR) continue;
    if (!SaveOutcome(written)) return false;
    next += written;
    left -= static_cast<std::size_t>(written);
  } while (left > 0);
  return true;
}

bool AppendBytes(FileHandle file, const void* bytes, std::size_t n) {
  return WithAppendLock(file, [&] { return WriteBytes(file, bytes, n); });
}

bool WriteIfEmpty(FileHandle file, const void* bytes, std::size_t n) {
  return WithAppendLock(file, [&] {
    const std::optional<off_t> end = EndOffset(file);
    return end && (*end != 0 || WriteBytes(file, bytes, n));
  });
}

bool SeekToEnd(FileHandle file) {
  return EndOffset(file).has_value();
}

bool FlushFile(FileHandle file) {
  return SaveOutcome(::fsync(static_cast<int>(file)));
}

void CloseFile(FileHandle file) {
  SaveOutcome(::close(static_cast<int>(file)));
}

}  // namespace quillmere::platform
