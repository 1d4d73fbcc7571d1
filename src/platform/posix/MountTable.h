// The mount table of Linux (/proc/self/mountinfo): where each file system is mounted, what
// type it is and which device it comes from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::platform {

struct MountEntry {
  std::string DeviceNumber;  // "major:minor"
  std::string MountPoint;
  std::string FileSystemType;  // as the kernel names it: "ext4", "fuse.sshfs"
  std::string Source;          // "/dev/sda1", "server:/export", "tmpfs"
  std::uint64_t MountId = 0;   // as statx gives it for STATX_MNT_ID
};

// One line of mountinfo, its octal escapes (\040 for a space) decoded; nullopt when the line
// does not have the fields of one.
std::optional<MountEntry> ParseMountInfoLine(std::string_view line);

// Every well-formed line of mountinfo text, in order.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// This process's mount table; nullopt when it cannot be read (the error is saved).
std::optional<std::vector<MountEntry>> ReadMountTable();

// The entry of table whose mount id is id; nullptr when none is.
const MountEntry* MountWithId(const std::vector<MountEntry>& table, std::uint64_t id);

// True when path lies in the folder mountPoint: equal, or below it at a separator.
bool LiesIn(std::string_view path, std::string_view mountPoint);

// The mount that holds path (absolute, with no symbolic links): the one with the longest
// mount point path lies in, the later one where mounts are stacked; nullptr when none does.
const MountEntry* MountHolding(const std::vector<MountEntry>& table, std::string_view path);

}  // namespace quillmere::platform
