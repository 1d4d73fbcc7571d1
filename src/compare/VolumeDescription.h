// A drive's file-system name, label and serial number, for the line that opens each pair.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmere {

struct VolumeDescription {
  std::u16string Label;
  std::u16string Serial;  // XXXX-XXXX, upper-case hexadecimal
  std::u16string FileSystemName;
};

// root is a drive root; a volume that cannot be queried gives empty texts and 0000-0000.
VolumeDescription GetVolumeDescription(std::u16string root);

std::u16string SerialText(std::uint32_t serial);

// "NTFS drive C(label,1234-ABCD) and FAT32 drive D(,0000-0000)."
std::u16string PairHeader(std::u16string_view a, const VolumeDescription& volumeA,
                          std::u16string_view b, const VolumeDescription& volumeB);

}  // namespace quillmere
