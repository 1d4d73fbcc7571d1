// Text in the system's ANSI code page, for the narrow-character calls (GetDiskFreeSpaceA,
// GetVolumeInformationA).
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

std::string ToAnsi(std::wstring_view text);

// text up to its first NUL.
std::u16string FromAnsi(const char* text);

}  // namespace quillmere::platform
