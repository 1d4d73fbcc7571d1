// Writable files as the OS offers them: a report held by one writer, a log shared by many,
// writing, seeking to the end, flushing and closing. Paths are the program's own (drive-letter
// paths are resolved here).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace quillmere::platform {

// An open file, as the OS names it. kNoFile means none.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// The one owner of an open file: Close flushes and closes it once, and the owner reads as no
// file afterwards, so closing again does nothing; an owner that goes closes what it still holds.
class OwnedFile {
 public:
  OwnedFile() = default;
  explicit OwnedFile(FileHandle file) : file_(file) {}
  OwnedFile(OwnedFile&& other) noexcept : file_(std::exchange(other.file_, kNoFile)) {}
  OwnedFile& operator=(OwnedFile&& other) noexcept;
  ~OwnedFile() { Close(); }

  FileHandle Get() const { return file_; }
  bool IsOpen() const { return file_ != kNoFile; }
  void Close();

 private:
  FileHandle file_ = kNoFile;
};

enum class OpenMode {
  // A new, empty file held by this handle alone until it is closed: refused while another
  // handle holds it, and never opened through a symbolic link or as anything but a plain file.
  CreateAlways,
  // The existing file as it is, or a new one, shared with every other handle opened so;
  // written with AppendBytes.
  OpenAlways,
};

// Opens path for writing. No file on failure.
OwnedFile OpenForWriting(const std::u16string& path, OpenMode mode);

// The error OpenForWriting saves when a file to create is a symbolic link.
extern const std::int32_t kSymbolicLinkError;

// Writes the n bytes at the current position. True only when all of them were written;
// kNoFile fails without any effect.
bool WriteBytes(FileHandle file, const void* bytes, std::size_t n);

// Writes the n bytes at the end of file as one piece: of all the handles, in any process, that
// append to the file this way, only one writes at a time.
bool AppendBytes(FileHandle file, const void* bytes, std::size_t n);

// Appends the n bytes only if the file is empty, checked and written as one piece with the
// appends above: of several handles that open a new file at once, exactly one writes them, and
// first. False when the lock, the check or the write failed; true when there was nothing to do.
bool WriteIfEmpty(FileHandle file, const void* bytes, std::size_t n);

bool SeekToEnd(FileHandle file);
bool FlushFile(FileHandle file);
void CloseFile(FileHandle file);

}  // namespace quillmere::platform
