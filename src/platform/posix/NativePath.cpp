// Drive-letter paths to Linux file names.
#include "posix/NativePath.h"

#include <cerrno>

#include "platform/DriveMap.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

std::optional<std::string> NativePath(const std::u16string& path) {
  const char16_t letter = DriveLetterOf(path);
  if (letter == 0) return ToUtf8(path);
  const auto folder = MappedFolder(letter);
  if (!folder) {
    SaveError(ENOENT);
    return std::nullopt;
  }
  return ToUtf8(*folder + path.substr(2));
}

}  // namespace quillmere::platform
