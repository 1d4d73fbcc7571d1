// Whether a row names two usable, different drives; the user is told why not.
#pragma once

#include <string_view>

#include "platform/Toolkit.h"

namespace quillmere {

// The drive letter " " stands for no drive chosen.
inline constexpr char16_t kNoDrive[] = u" ";

// True when the pair is NOT usable (a message has been shown).
bool ValidatePair(std::u16string_view first, std::u16string_view second,
                  platform::Toolkit& toolkit);

}  // namespace quillmere
