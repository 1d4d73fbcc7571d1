// The program's paths as Windows file names: a mapped drive letter leads to its folder,
// any other letter is the drive itself.
#pragma once

#include <string>

namespace quillmere::platform {

std::wstring NativePath(const std::u16string& path);

}  // namespace quillmere::platform
