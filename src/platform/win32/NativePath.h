// The program's paths as Windows file names: a mapped drive letter leads to its folder,
// any other letter is the drive itself.
#pragma once

#include <string>

namespace quillmere::platform {

std::wstring NativePath(const std::u16string& path);

// The same file name in the form that no length limit applies to ("\\?\C:\...", for a share
// "\\?\UNC\server\share\..."), which Windows takes as it stands: path begins with a drive
// letter and colon, and only the folder behind a mapped letter is made absolute and given
// backslashes; the rest (names that end in a dot or a space included) is kept exactly.
std::wstring ExtendedLengthPath(const std::u16string& path);

}  // namespace quillmere::platform
