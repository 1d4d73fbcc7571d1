// The names udev gives block devices in /dev/disk (by label, by UUID), and the volume serial
// number that a UUID stands for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere::platform {

inline constexpr const char* kLabelLinks = "/dev/disk/by-label";
inline constexpr const char* kUuidLinks = "/dev/disk/by-uuid";

// The name, decoded, of the link in folder that leads to device; nullopt when none does (or
// device is no file, such as the source "tmpfs").
std::optional<std::string> DiskLinkName(const std::filesystem::path& folder,
                                        const std::string& device);

// udev writes some bytes of a name as \xHH (a space as \x20); name with them decoded.
std::string DecodeDiskLinkName(std::string_view name);

// The 32-bit serial of a volume UUID: a FAT or exFAT "ABCD-1234" is the serial itself; of an
// NTFS serial (16 hex digits) its low 32 bits; of a 128-bit UUID its first 32 bits; any other
// form gives 0.
std::uint32_t SerialFromUuid(std::string_view uuid);

}  // namespace quillmere::platform
