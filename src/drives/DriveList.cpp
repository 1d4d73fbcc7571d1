// Building the drive list and resetting the rows when the drives change.
#include "drives/DriveList.h"

#include "platform/Volumes.h"

namespace quillmere {

namespace {

// Turns the system's drive mask into the list that the scroll bars index. BuildDriveList puts the
// blank back at index 0 on each rebuild, so DriveList[0] can be read without a check.
// RefreshDriveList rebuilds and then compares masks to decide whether the rows must start over.
constexpr int kDriveLetters = 26;

void ResetScrollBar(platform::ScrollBar& bar, platform::TextBox& text,
                    const DriveSelection& drives) {
  // The upper bound is the last index: a blank and two drives give 0 to 2.
  bar.SetRange(0, static_cast<int>(drives.DriveList.size()) - 1);
  bar.SetValue(0);
  text.SetText(drives.DriveList[0]);
}

}  // namespace

bool IsUsableDrive(const std::u16string& name) {
  switch (platform::DriveTypeOf(name)) {
    case platform::kDriveRemovable:
    case platform::kDriveFixed:
    case platform::kDriveRemote:
    case platform::kDriveCdRom:
    case platform::kDriveRamDisk:
      return true;
    default:
      return false;
  }
}

void BuildDriveList(DriveSelection& drives) {
  drives.DriveList.assign(1, u" ");
  drives.LogicalDriveMask = platform::LogicalDriveMask();
  for (int j = 0; j < kDriveLetters; ++j) {
    // Bit 0 stands for A, so a mask of binary 1100 lets only j = 2 and 3 through, C and D.
    if ((drives.LogicalDriveMask & (std::uint32_t{1} << j)) == 0) continue;
    const std::u16string letter(1, static_cast<char16_t>(u'A' + j));
    if (IsUsableDrive(letter + u":")) drives.DriveList.push_back(letter);
  }
}

const std::u16string& DriveAt(const DriveSelection& drives, int value) {
  const bool inList = value >= 0 && static_cast<std::size_t>(value) < drives.DriveList.size();
  return drives.DriveList[inList ? value : 0];
}

void RefreshDriveList(DriveSelection& drives, platform::FormControls& controls) {
  // Must be read first, as BuildDriveList overwrites the mask.
  const std::uint32_t previousMask = drives.LogicalDriveMask;
  BuildDriveList(drives);
  if (drives.LogicalDriveMask != previousMask) {
    for (platform::PairRowControls& row : controls.rows) {
      row.chkCompare->SetChecked(false);
      ResetScrollBar(*row.VFirst, *row.txtFirst, drives);
      ResetScrollBar(*row.vSecond, *row.txtSecond, drives);
    }
  }
  controls.rows[0].VFirst->SetFocus();
}

}  // namespace quillmere
