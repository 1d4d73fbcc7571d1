// Drives as the OS reports them: the logical drive mask, each drive's type, whether its
// medium can be accessed, and its volume label, serial number and file-system name.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

// Bit 0 = A .. bit 25 = Z.
std::uint32_t LogicalDriveMask();

enum DriveType : std::uint32_t {
  kDriveUnknown = 0,
  kDriveNoRootDir = 1,
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
  kDriveCdRom = 5,
  kDriveRamDisk = 6,
};

// name is a letter and ":" ("C:").
std::uint32_t DriveTypeOf(const std::u16string& name);

// root is a letter, ":" and the separator. True when the drive's medium can be accessed.
bool DiskAccessible(const std::u16string& root);

struct VolumeInformation {
  std::u16string Label;
  std::uint32_t Serial = 0;
  std::u16string FileSystemName;
};

// Empty texts and serial 0 when the volume cannot be queried.
VolumeInformation QueryVolumeInformation(const std::u16string& root);

}  // namespace quillmere::platform
