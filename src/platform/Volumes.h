// Drives as the OS reports them: the logical drive mask, each drive's type, whether its
// medium can be accessed, and its volume label, serial number and file-system name.
#pragma once

#include <cstdint>
#include <optional>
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

// What tells the volume behind a drive root from another that takes its place there: on Linux
// the device and the mount of the root folder, on Windows the volume's serial number.
struct VolumeIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Mount = 0;

  friend bool operator==(const VolumeIdentity&, const VolumeIdentity&) = default;
};

// The volume behind root (a letter, ":" and the separator) now; nullopt (error saved) when it
// cannot be reached.
std::optional<VolumeIdentity> IdentifyVolume(const std::u16string& root);

// root is a letter, ":" and the separator. True when the drive's medium can be accessed and,
// for a mapped letter, is still the volume it led to when it was mapped (see MappedVolume):
// a drive unmounted since, or another one in its place, cannot be accessed.
bool DiskAccessible(const std::u16string& root);

struct VolumeInformation {
  std::u16string Label;
  std::uint32_t Serial = 0;
  std::u16string FileSystemName;
};

// Empty texts and serial 0 when the volume cannot be queried.
VolumeInformation QueryVolumeInformation(const std::u16string& root);

}  // namespace quillmere::platform
