// Drive types of Linux mounts: a table of file-system types, and sysfs for removable disks.
#include "posix/DriveTypes.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace quillmere::platform {

namespace {

struct FileSystemKind {
  std::string_view type;
  DriveType drive;
};

constexpr FileSystemKind kFileSystemKinds[] = {
    {"9p", kDriveRemote},          {"afs", kDriveRemote},        {"ceph", kDriveRemote},
    {"cifs", kDriveRemote},        {"davfs", kDriveRemote},      {"fuse.glusterfs", kDriveRemote},
    {"fuse.rclone", kDriveRemote}, {"fuse.sshfs", kDriveRemote}, {"glusterfs", kDriveRemote},
    {"lustre", kDriveRemote},      {"ncpfs", kDriveRemote},      {"nfs", kDriveRemote},
    {"nfs4", kDriveRemote},        {"smb3", kDriveRemote},       {"smbfs", kDriveRemote},
    {"sshfs", kDriveRemote},       {"iso9660", kDriveCdRom},     {"udf", kDriveCdRom},
    {"ramfs", kDriveRamDisk},      {"tmpfs", kDriveRamDisk},
};

constexpr const char* kBlockDevices = "/sys/dev/block/";

bool HoldsOne(const std::string& file) {
  std::ifstream in(file);
  char flag = '0';
  return in >> flag && flag == '1';
}

}  // namespace

std::optional<DriveType> DriveTypeOfFileSystem(std::string_view type) {
  const auto kind = std::find_if(std::begin(kFileSystemKinds), std::end(kFileSystemKinds),
                                 [type](const FileSystemKind& k) { return k.type == type; });
  if (kind == std::end(kFileSystemKinds)) return std::nullopt;
  return kind->drive;
}

bool IsRemovableDevice(std::string_view deviceNumber) {
  // A partition has no flag of its own; its disk is the folder above it in sysfs.
  const std::string device = kBlockDevices + std::string(deviceNumber);
  return HoldsOne(device + "/removable") || HoldsOne(device + "/../removable");
}

}  // namespace quillmere::platform
