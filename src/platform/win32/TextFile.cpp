// Writable files on Windows: kernel32 file handles behind FileHandle.
#include "platform/TextFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include "platform/SystemError.h"
#include "win32/NativePath.h"
#include "win32/SaveOutcome.h"

namespace quillmere::platform {

namespace {

// INVALID_HANDLE_VALUE is -1, so kNoFile and a failed open are the same value.
HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

}  // namespace

FileHandle OpenForWriting(const std::u16string& path, OpenMode mode) {
  const DWORD disposition = mode == OpenMode::CreateAlways ? CREATE_ALWAYS : OPEN_ALWAYS;
  const HANDLE file = ::CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  SaveOutcome(file != INVALID_HANDLE_VALUE);
  return reinterpret_cast<FileHandle>(file);
}

bool WriteBytes(FileHandle file, const void* bytes, std::size_t n) {
  // -1 is also the pseudo-handle of the current process: never hand it to WriteFile.
  if (file == kNoFile) {
    SaveError(ERROR_INVALID_HANDLE);
    return false;
  }
  // More than one call can take (4 GiB) cannot be written whole: the count check fails then.
  DWORD written = 0;
  const bool succeeded =
      ::WriteFile(ToHandle(file), bytes, static_cast<DWORD>(n), &written, nullptr);
  return SaveOutcome(succeeded) && written == n;
}

bool SeekToEnd(FileHandle file) {
  // INVALID_SET_FILE_POINTER is also a valid low part; only the error value tells them apart.
  ::SetLastError(NO_ERROR);
  const DWORD position = ::SetFilePointer(ToHandle(file), 0, nullptr, FILE_END);
  return SaveOutcome(position != INVALID_SET_FILE_POINTER || ::GetLastError() == NO_ERROR);
}

bool FlushFile(FileHandle file) {
  return SaveOutcome(::FlushFileBuffers(ToHandle(file)));
}

void CloseFile(FileHandle file) {
  SaveOutcome(::CloseHandle(ToHandle(file)));
}

bool PathExists(const std::u16string& path) {
  return SaveOutcome(::PathFileExistsW(NativePath(path).c_str()));
}

}  // namespace quillmere::platform
