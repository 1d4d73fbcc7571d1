// The program's paths as Linux file names: a drive letter leads to its mapped folder.
#pragma once

#include <optional>
#include <string>

namespace quillmere::platform {

// The UTF-8 file name for path; nullopt when it names a drive letter that is not mapped
// (the error ENOENT is saved then).
std::optional<std::string> NativePath(const std::u16string& path);

}  // namespace quillmere::platform
