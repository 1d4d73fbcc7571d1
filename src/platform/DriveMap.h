// Which folder stands behind a drive letter. The program only ever names drives by letter
// ("A:" and the separator); a mapped letter leads to its folder. An unmapped letter is a real
// drive on Windows and leads nowhere on Linux. The Linux window maps the mounted file systems,
// the headless runner and the tests map folders of their own.
#pragma once

#include <optional>
#include <string>

namespace quillmere::platform {

// Maps letter (A..Z) to folder; an empty folder removes the mapping.
void MapDrive(char16_t letter, std::u16string folder);
void UnmapAllDrives();
std::optional<std::u16string> MappedFolder(char16_t letter);

// The drives are the system's own from now on: on Windows its drive letters (nothing to do),
// on Linux its mounted file systems, read again at every LogicalDriveMask().
void UseSystemDrives();

// The drive letter a path begins with ("X:"), or 0 when it does not begin with one.
char16_t DriveLetterOf(const std::u16string& path);

}  // namespace quillmere::platform
