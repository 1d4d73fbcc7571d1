// A held folder behind a drive letter.
#include "runner/FolderDrive.h"

#include "platform/DriveMap.h"

namespace quillmere {

FolderDrive::FolderDrive(char16_t letter, const std::u16string& path)
    : letter_(letter), folder_(path) {
  if (folder_.IsOpen()) platform::MapDrive(letter_, folder_.DrivePath());
}

FolderDrive::~FolderDrive() {
  // The path leads to a descriptor that closes now: it must not lead anywhere later.
  platform::MapDrive(letter_, u"");
}

}  // namespace quillmere
