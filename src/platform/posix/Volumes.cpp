// Drives on Linux: the mapped letters, each one described by the mount that holds its folder
// (type, file system, and udev's label and UUID of its device).
#include "platform/Volumes.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>

#include "common/MappedDriveMask.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"
#include "posix/DiskLinks.h"
#include "posix/DriveTypes.h"
#include "posix/MountTable.h"
#include "posix/NativePath.h"
#include "posix/SystemDrives.h"

namespace quillmere::platform {

namespace {

// The mount that holds the folder behind path (a letter and ":", or a root); nullopt (error
// saved) when the letter is not mapped, the folder is gone or the mount table is unreadable.
std::optional<MountEntry> MountOfDrive(const std::u16string& path) {
  const auto folder = NativePath(path);
  if (!folder) return std::nullopt;
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(*folder, error);
  if (error) {
    SaveError(error.value());
    return std::nullopt;
  }
  const auto table = ReadMountTable();
  if (!table) return std::nullopt;
  const MountEntry* mount = MountHolding(*table, real.native());
  if (mount == nullptr) {
    SaveError(ENOENT);
    return std::nullopt;
  }
  return *mount;
}

}  // namespace

std::uint32_t LogicalDriveMask() {
  SaveError(0);
  RefreshSystemDrives();
  return MappedDriveMask();
}

std::uint32_t DriveTypeOf(const std::u16string& name) {
  const auto mount = MountOfDrive(name);
  if (!mount) return kDriveNoRootDir;
  SaveError(0);
  if (const auto type = DriveTypeOfFileSystem(mount->FileSystemType)) return *type;
  return IsRemovableDevice(mount->DeviceNumber) ? kDriveRemovable : kDriveFixed;
}

bool DiskAccessible(const std::u16string& root) {
  const auto folder = NativePath(root);
  if (!folder) return false;
  struct statvfs disk;
  const bool accessible = ::statvfs(folder->c_str(), &disk) == 0;
  SaveError(accessible ? 0 : errno);
  return accessible;
}

VolumeInformation QueryVolumeInformation(const std::u16string& root) {
  const auto mount = MountOfDrive(root);
  if (!mount) return {};
  VolumeInformation volume;
  volume.FileSystemName = FromUtf8(mount->FileSystemType);
  volume.Label = FromUtf8(DiskLinkName(kLabelLinks, mount->Source).value_or(""));
  volume.Serial = SerialFromUuid(DiskLinkName(kUuidLinks, mount->Source).value_or(""));
  SaveError(0);
  return volume;
}

}  // namespace quillmere::platform
