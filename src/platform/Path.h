// The path separator of this OS, and the form of the program's own paths: a drive letter,
// ":" and the separator begin a drive root (see DriveMap.h for where a letter really leads).
#pragma once

namespace quillmere::platform {

#ifdef _WIN32
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

// A stored path holds this unit where a name itself held the separator (no name can hold
// NUL), so such a name never reads as two folders; output shows it as an escaped separator.
inline constexpr char16_t kSeparatorInName = u'\0';

}  // namespace quillmere::platform
