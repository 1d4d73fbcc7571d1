// Drives on Windows: kernel32's own drives, and for a letter mapped to a folder, the volume
// that holds the folder, known by its serial number so that another in its place is not taken
// for it.
#include "platform/Volumes.h"

#include <windows.h>

#include <iterator>
#include <optional>

#include "common/MappedDriveMask.h"
#include "platform/DriveMap.h"
#include "win32/AnsiText.h"
#include "win32/NativePath.h"
#include "win32/SaveOutcome.h"
#include "win32/WideText.h"

namespace quillmere::platform {

namespace {

constexpr DWORD kVolumeTextSize = 261;

// The narrow root to ask kernel32 about for path (a drive name or root): path itself, or
// for a mapped letter the root of the volume its folder lies on ("C:\", "\\server\share\");
// nullopt (error saved) when that cannot be found. A mapped folder that is gone is a drive
// whose medium was removed.
std::optional<std::string> VolumeRootOf(const std::u16string& path) {
  const auto folder = MappedFolder(DriveLetterOf(path));
  if (!folder) return ToAnsi(Wide(path));
  const DWORD attributes = ::GetFileAttributesW(NativePath(*folder).c_str());
  if (!SaveOutcome(attributes != INVALID_FILE_ATTRIBUTES)) return std::nullopt;
  wchar_t root[MAX_PATH + 1];
  if (!SaveOutcome(::GetVolumePathNameW(NativePath(path).c_str(), root, std::size(root)))) {
    return std::nullopt;
  }
  return ToAnsi(root);
}

}  // namespace

std::uint32_t LogicalDriveMask() {
  const DWORD drives = ::GetLogicalDrives();
  SaveOutcome(drives != 0);
  return drives | MappedDriveMask();
}

std::uint32_t DriveTypeOf(const std::u16string& name) {
  const auto root = VolumeRootOf(name);
  if (!root) return kDriveNoRootDir;
  SaveError(0);
  return ::GetDriveTypeA(root->c_str());
}

std::optional<VolumeIdentity> IdentifyVolume(const std::u16string& root) {
  const auto volume = VolumeRootOf(root);
  DWORD serial = 0;
  if (!volume || !SaveOutcome(::GetVolumeInformationA(volume->c_str(), nullptr, 0, &serial, nullptr,
                                                      nullptr, nullptr, 0))) {
    return std::nullopt;
  }
  return VolumeIdentity{serial, 0};
}

bool DiskAccessible(const std::u16string& root) {
  const auto volume = VolumeRootOf(root);
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
  return volume &&
         SaveOutcome(::GetDiskFreeSpaceA(volume->c_str(), &sectorsPerCluster, &bytesPerSector,
                                         &freeClusters, &clusters)) &&
         LeadsToMappedVolume(root, ERROR_MEDIA_CHANGED);
}

VolumeInformation QueryVolumeInformation(const std::u16string& root) {
  const auto volume = VolumeRootOf(root);
  if (!volume) return {};
  char label[kVolumeTextSize] = {};
  char fileSystem[kVolumeTextSize] = {};
  DWORD serial = 0, longestName = 0, flags = 0;
  if (!SaveOutcome(::GetVolumeInformationA(volume->c_str(), label, kVolumeTextSize, &serial,
                                           &longestName, &flags, fileSystem, kVolumeTextSize))) {
    return {};
  }
  return {FromAnsi(label), serial, FromAnsi(fileSystem)};
}

}  // namespace quillmere::platform
