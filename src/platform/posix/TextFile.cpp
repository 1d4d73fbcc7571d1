// Writable files on Linux: file descriptors behind FileHandle, drive letters resolved to
// their mapped folders.
#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

FileHandle OpenForWriting(const std::u16string& path, OpenMode mode) {
  const auto name = NativePath(path);
  if (!name) return kNoFile;
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  if (mode == OpenMode::CreateAlways) flags |= O_TRUNC;
  const int fd = ::open(name->c_str(), flags, kNewFileMode);
  SaveOutcome(fd);
  return fd;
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

bool SeekToEnd(FileHandle file) {
  return SaveOutcome(::lseek(static_cast<int>(file), 0, SEEK_END));
}

bool FlushFile(FileHandle file) {
  return SaveOutcome(::fsync(static_cast<int>(file)));
}

void CloseFile(FileHandle file) {
  SaveOutcome(::close(static_cast<int>(file)));
}

bool PathExists(const std::u16string& path) {
  const auto name = NativePath(path);
  return name && SaveOutcome(::access(name->c_str(), F_OK));
}

}  // namespace quillmere::platform
