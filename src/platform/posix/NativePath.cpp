// Drive-letter paths to Linux file names.
#include "posix/NativePath.h"

#include <cerrno>

#include "platform/DriveMap.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

std::optional<std::string> NativePath(const std::u16string& path) {
  // Paths without a drive letter skip the drive map, so ENOENT is saved here only for a letter
  // with no mapped folder.
  if (DriveLetterOf(path) == 0) return ToUtf8(path);
  const auto mapped = MappedPath(path);
  if (!mapped) {
    SaveError(ENOENT);
    return std::nullopt;
  }
  return ToUtf8(*mapped);
}

}  // namespace quillmere::platform
