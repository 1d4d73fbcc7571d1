// The drive-mask bits (bit 0 = A) of the letters that lead to mapped folders.
#pragma once

#include <cstdint>

#include "platform/DriveMap.h"

namespace quillmere::platform {

inline std::uint32_t MappedDriveMask() {
  std::uint32_t mask = 0;
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    if (MappedFolder(letter)) mask |= std::uint32_t{1} << (letter - u'A');
  }
  return mask;
}

}  // namespace quillmere::platform
