// Drive letters for the mounted file systems of Linux, kept in the drive map and read again
// from the mount table whenever the drive mask is asked for.
#include "posix/SystemDrives.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/DriveMap.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

// Kernel interfaces and mount machinery, which hold no files of the user's.
constexpr std::string_view kPseudoFileSystems[] = {
    "autofs",     "binfmt_misc", "bpf",       "cgroup",   "cgroup2", "configfs",
    "debugfs",    "devpts",      "devtmpfs",  "efivarfs", "fusectl", "fuse.lxcfs",
    "hugetlbfs",  "mqueue",      "nfsd",      "nsfs",     "proc",    "pstore",
    "rpc_pipefs", "securityfs",  "selinuxfs", "sysfs",    "tracefs",
};

// The system's own folders: kernel interfaces, device nodes, run-time state (the user's
// session, /run/user, among it), and snapd's read-only package images, one mount each.
constexpr std::string_view kSystemFolders[] = {"/proc", "/sys", "/dev", "/run", "/snap"};

// Where desktops mount removable media, inside /run.
constexpr std::string_view kRemovableMediaFolder = "/run/media";

bool IsPseudoFileSystem(std::string_view type) {
  return std::find(std::begin(kPseudoFileSystems), std::end(kPseudoFileSystems), type) !=
         std::end(kPseudoFileSystems);
}

bool IsSystemFolder(std::string_view mountPoint) {
  if (LiesIn(mountPoint, kRemovableMediaFolder)) return false;
  return std::any_of(std::begin(kSystemFolders), std::end(kSystemFolders),
                     [mountPoint](std::string_view folder) { return LiesIn(mountPoint, folder); });
}

bool IsDriveMount(const MountEntry& mount) {
  return !IsPseudoFileSystem(mount.FileSystemType) && !IsSystemFolder(mount.MountPoint);
}

// A single file bound over another (as containers do with /etc/hosts) is no folder to walk.
// A mount point that cannot be looked at now stays a drive, so it does not lose its letter.
bool IsFileMountPoint(const std::string& mountPoint) {
  struct stat info;
  return ::stat(mountPoint.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool& UsingSystemDrives() {
  static bool inUse = false;
  return inUse;
}

DriveLetters MappedLetters() {
  DriveLetters letters;
  for (std::size_t i = 0; i < kDriveLetterCount; ++i) {
    letters[i] = ToUtf8(MappedFolder(static_cast<char16_t>(u'A' + i)).value_or(u""));
  }
  return letters;
}

void MapLetters(const DriveLetters& letters) {
  for (std::size_t i = 0; i < kDriveLetterCount; ++i) {
    MapDrive(static_cast<char16_t>(u'A' + i), FromUtf8(letters[i]));
  }
}

}  // namespace

std::vector<std::string> DriveMountPoints(const std::vector<MountEntry>& table) {
  std::unordered_map<std::string_view, const MountEntry*> topMount;
  for (const MountEntry& mount : table) topMount[mount.MountPoint] = &mount;
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> mountPoints;
  for (const MountEntry& mount : table) {
    const bool first = seen.insert(mount.MountPoint).second;
    if (first && IsDriveMount(*topMount[mount.MountPoint])) mountPoints.push_back(mount.MountPoint);
  }
  return mountPoints;
}

DriveLetters AssignDriveLetters(const DriveLetters& previous,
                                const std::vector<std::string>& mountPoints) {
  DriveLetters letters;
  for (std::size_t i = 0; i < kDriveLetterCount; ++i) {
    const bool mounted =
        std::find(mountPoints.begin(), mountPoints.end(), previous[i]) != mountPoints.end();
    if (mounted) letters[i] = previous[i];
  }
  // Every letter before freeLetter is taken.
  auto freeLetter = letters.begin();
  for (const std::string& mountPoint : mountPoints) {
    if (std::find(letters.begin(), letters.end(), mountPoint) != letters.end()) continue;
    freeLetter = std::find(freeLetter, letters.end(), std::string());
    if (freeLetter == letters.end()) break;
    *freeLetter = mountPoint;
  }
  return letters;
}

void UseSystemDrives() {
  UsingSystemDrives() = true;
  RefreshSystemDrives();
}

void RefreshSystemDrives() {
  if (!UsingSystemDrives()) return;
  const auto table = ReadMountTable();
  if (!table) return;
  std::vector<std::string> mountPoints = DriveMountPoints(*table);
  std::erase_if(mountPoints, IsFileMountPoint);
  MapLetters(AssignDriveLetters(MappedLetters(), mountPoints));
}

void StopUsingSystemDrives() {
  UsingSystemDrives() = false;
}

}  // namespace quillmere::platform
