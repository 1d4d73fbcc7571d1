// The mounted file systems of Linux as drives: which mounts are drives, and the letters they
// hold, each one for as long as its file system stays mounted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/posix/MountTable.h"

namespace quillmere::platform {

inline constexpr std::size_t kDriveLetterCount = 26;

// The mount point behind each letter, A first; empty where the letter is free.
using DriveLetters = std::array<std::string, kDriveLetterCount>;

// The mount points of the drives in table, in the table's order. A drive is a file system that
// holds files, mounted outside the folders the system keeps for itself (/proc, /sys, /dev, /run
// but for /run/media, /snap). Where file systems are stacked on one mount point, it comes once,
// where it first appears, and the top one (the last) decides whether it is a drive.
std::vector<std::string> DriveMountPoints(const std::vector<MountEntry>& table);

// Letters for mountPoints: one that held a letter in previous keeps it; the others, in order,
// get the lowest letters free; those left over once all 26 are taken get none.
DriveLetters AssignDriveLetters(const DriveLetters& previous,
                                const std::vector<std::string>& mountPoints);

// After UseSystemDrives: maps the letters to the drives mounted now, leaving out mount points
// that are single files (the error is saved; when the mount table cannot be read, the letters
// stay as they were). Before it, or after StopUsingSystemDrives, does nothing.
void RefreshSystemDrives();

// The letters stay mapped as they are, and LogicalDriveMask no longer follows the mounts; for
// tests, which map folders of their own afterwards.
void StopUsingSystemDrives();

}  // namespace quillmere::platform
