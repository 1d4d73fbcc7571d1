// The root of a drive as the program names it: the letter, ":" and the separator.
#pragma once

#include <string>
#include <string_view>

#include "platform/Path.h"

namespace quillmere {

inline std::u16string DriveRoot(std::u16string_view letter) {
  return std::u16string(letter) + u':' + platform::kPathSeparator;
}

}  // namespace quillmere
