// Whether a row names two usable, different drives; the user is told why not.
#pragma once

#include <string>
#include <string_view>

#include "output/RunView.h"

namespace quillmere {

// The drive letter " " stands for no drive chosen.
inline constexpr char16_t kNoDrive[] = u" ";

// letter + ": Could not access media.": the drive cannot be accessed, or is no longer the one
// its letter stood for.
std::u16string NoMediaMessage(std::u16string_view letter);

// True when the pair is NOT usable (a message has been shown).
bool ValidatePair(std::u16string_view first, std::u16string_view second, RunView& view);

}  // namespace quillmere
