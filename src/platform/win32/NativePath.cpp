// Drive-letter paths to Windows file names.
#include "win32/NativePath.h"

#include "platform/DriveMap.h"

namespace quillmere::platform {

std::wstring NativePath(const std::u16string& path) {
  std::u16string resolved = path;
  if (const auto folder = MappedFolder(DriveLetterOf(path))) resolved = *folder + path.substr(2);
  return std::wstring(resolved.begin(), resolved.end());
}

}  // namespace quillmere::platform
