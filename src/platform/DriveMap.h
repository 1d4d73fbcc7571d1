// Which folder stands behind a drive letter. The program only ever names drives by letter
// ("A:" and the separator); a mapped letter leads to its folder. An unmapped letter is a real
// drive on Windows and leads nowhere on Linux. The Linux window maps the mounted file systems,
// the headless runner and the tests map folders of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Volumes.h"

namespace quillmere::platform {

// Maps letter (A..Z) to folder and records the volume it leads to now; an empty folder
// removes the mapping. The saved error is left as it was.
void MapDrive(char16_t letter, std::u16string folder);
void UnmapAllDrives();
std::optional<std::u16string> MappedFolder(char16_t letter);

// The path into the folder that path stands for when it begins with a mapped letter: the
// letter and ":" give way to the folder ("Q:\a" is "D:\q\a" with Q mapped to "D:\q");
// nullopt when path begins with no mapped letter.
std::optional<std::u16string> MappedPath(const std::u16string& path);

// The volume recorded when letter was mapped; nullopt when it is not mapped or its volume
// could not be reached then.
std::optional<VolumeIdentity> MappedVolume(char16_t letter);

// Whether the letter root begins with still leads to the volume recorded when it was mapped,
// or none was recorded (0 is saved then). When it does not, the error of reaching the volume
// is saved, or changedError when another volume stands there.
bool LeadsToMappedVolume(const std::u16string& root, std::int32_t changedError);

// The drives are the system's own from now on: on Windows its drive letters (nothing to do),
// on Linux its mounted file systems, read again at every LogicalDriveMask().
void UseSystemDrives();

// The drive letter a path begins with ("X:"), or 0 when it does not begin with one.
char16_t DriveLetterOf(const std::u16string& path);

}  // namespace quillmere::platform
