// Text in the system's ANSI code page, for the narrow-character calls (GetDiskFreeSpaceA,
// GetVolumeInformationA).
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

std::string ToAnsi(std::wstring_view text);

std::u16string FromAnsi(std::string_view text);

}  // namespace quillmere::platform
