// Drives on Linux: the mapped letters, each one described by the mount that holds its folder
// (type, file system, and udev's label and UUID of its device) and told from another mount
// that takes its place.
#include "platform/Volumes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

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

// STATX_MNT_ID_UNIQUE (Linux 6.8, unknown to older headers) and STATX_MNT_ID: the kernel
// answers with the first it knows.
constexpr unsigned kStatxUniqueMountId = 0x4000;
constexpr unsigned kStatxMountIds = kStatxUniqueMountId | STATX_MNT_ID;

// The mount the kernel says holds folder, by its mount id, so that no path need be spelt out
// (the folder may lie deeper than any path can reach); nullptr without an id (Linux < 5.8).
const MountEntry* MountOfFolder(const std::vector<MountEntry>& table, const std::string& folder) {
  struct statx info;
  if (::statx(AT_FDCWD, folder.c_str(), AT_NO_AUTOMOUNT, STATX_MNT_ID, &info) == -1 ||
      (info.stx_mask & STATX_MNT_ID) == 0) {
    return nullptr;
  }
  return MountWithId(table, info.stx_mnt_id);
}

// The mount whose folder holds the folder's real path.
const MountEntry* MountByPath(const std::vector<MountEntry>& table, const std::string& folder) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(folder, error);
  if (error) {
    SaveError(error.value());
    return nullptr;
  }
  const MountEntry* mount = MountHolding(table, real.native());
  if (mount == nullptr) SaveError(ENOENT);
  return mount;
}

// The mount that holds the folder behind path (a letter and ":", or a root); nullopt (error
// saved) when the letter is not mapped, the folder is gone or the mount table is unreadable.
std::optional<MountEntry> MountOfDrive(const std::u16string& path) {
  const auto folder = NativePath(path);
  if (!folder) return std::nullopt;
  const auto table = ReadMountTable();
  if (!table) return std::nullopt;
  const MountEntry* mount = MountOfFolder(*table, *folder);
  if (mount == nullptr) mount = MountByPath(*table, *folder);
  if (mount == nullptr) return std::nullopt;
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

// A mount is told from the one before it at the same folder by its device and its mount id.
// The kernel hands both on to the next mount once one is gone; since Linux 6.8 it also gives
// mount ids that are never used again, and those are asked for first.
std::optional<VolumeIdentity> IdentifyVolume(const std::u16string& root) {
  const auto folder = NativePath(root);
  if (!folder) return std::nullopt;
  struct statx info;
  if (::statx(AT_FDCWD, folder->c_str(), AT_NO_AUTOMOUNT, kStatxMountIds, &info) == -1) {
    SaveError(errno);
    return std::nullopt;
  }
  SaveError(0);
  const std::uint64_t mount = (info.stx_mask & kStatxMountIds) != 0 ? info.stx_mnt_id : 0;
  return VolumeIdentity{::makedev(info.stx_dev_major, info.stx_dev_minor), mount};
}

bool DiskAccessible(const std::u16string& root) {
  const auto folder = NativePath(root);
  if (!folder) return false;
  struct statvfs disk;
  if (::statvfs(folder->c_str(), &disk) != 0) {
    SaveError(errno);
    return false;
  }
  // The folder of a drive that was unmounted is still there, on the file system around it.
  return LeadsToMappedVolume(root, ENODEV);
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
