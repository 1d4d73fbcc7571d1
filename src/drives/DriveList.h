// The drive letters the rows offer: the blank entry, then every usable drive in alphabetical
// order; rebuilt on activation and on "Update Drive List".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Toolkit.h"

namespace quillmere {

struct DriveSelection {
  std::vector<std::u16string> DriveList{u" "};
  std::uint32_t LogicalDriveMask = 0;  // as GetLogicalDrives last answered; 0 at start-up
};

// name is a letter and ":". Drives that can hold files: removable, fixed, remote, CD-ROM and
// RAM disks.
bool IsUsableDrive(const std::u16string& name);

void BuildDriveList(DriveSelection& drives);

// DriveList(value), or the blank entry for a value the list no longer reaches (it can shrink
// while the drive mask stays the same, and only a changed mask resets the rows).
const std::u16string& DriveAt(const DriveSelection& drives, int value);

// Rebuilds the list; when the set of drives changed, every row is reset to the blank entry.
void RefreshDriveList(DriveSelection& drives, platform::FormControls& controls);

}  // namespace quillmere
