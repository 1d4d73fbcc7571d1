// What kind of drive a Linux mount is, told by its file-system type or by its block device.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Volumes.h"

namespace quillmere::platform {

// The drive type that a file-system type alone tells (network, optical disc, memory);
// nullopt for the types kept on a disk, which can be fixed or removable.
std::optional<DriveType> DriveTypeOfFileSystem(std::string_view type);

// True when the block device "major:minor", or the disk it is a partition of, is removable.
bool IsRemovableDevice(std::string_view deviceNumber);

}  // namespace quillmere::platform
