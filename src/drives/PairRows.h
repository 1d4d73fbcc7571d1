// What the pair rows do: a scroll bar step shows the chosen letter, "Select All" checks every
// row naming two drives, "Clear All" unchecks and blanks every checked row.
#pragma once

#include "drives/DriveList.h"
#include "platform/Toolkit.h"

namespace quillmere {

void FirstDriveChanged(platform::FormControls& controls, const DriveSelection& drives, int row);
void SecondDriveChanged(platform::FormControls& controls, const DriveSelection& drives, int row);
void SelectAll(platform::FormControls& controls);
void ClearAll(platform::FormControls& controls, const DriveSelection& drives);

}  // namespace quillmere
