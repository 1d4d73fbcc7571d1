// The system's own drives on Windows: its drive letters, which LogicalDriveMask always reports
// beside any mapped ones, so there is nothing to switch.
#include "platform/DriveMap.h"

namespace quillmere::platform {

void UseSystemDrives() {}

}  // namespace quillmere::platform
