// Writable files as the OS offers them: open, write, seek to the end, flush, close, and
// whether a path exists. Paths are the program's own (drive-letter paths are resolved here).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillmere::platform {

// An open file. kNoFile means none, so a handle field that was closed reads as "no file".
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class OpenMode {
  CreateAlways,  // a new, empty file; an existing one is replaced
  OpenAlways,    // the existing file as it is, or a new one
};

// Opens path for writing, shared with no other handle. kNoFile on failure.
FileHandle OpenForWriting(const std::u16string& path, OpenMode mode);

// Writes the n bytes at the current position in one call. True only when all of them were
// written; kNoFile fails without any effect.
bool WriteBytes(FileHandle file, const void* bytes, std::size_t n);

bool SeekToEnd(FileHandle file);
bool FlushFile(FileHandle file);
void CloseFile(FileHandle file);

bool PathExists(const std::u16string& path);

}  // namespace quillmere::platform
