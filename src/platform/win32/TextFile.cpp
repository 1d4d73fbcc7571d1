// Writable files on Windows: kernel32 file handles behind FileHandle. A report is held by
// sharing it with no one; appends share a lock byte.
#include "platform/TextFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/SystemError.h"
#include "win32/NativePath.h"
#include "win32/SaveOutcome.h"

namespace quillmere::platform {

namespace {

// ERROR_STOPPED_ON_SYMLINK, which mingw-w64's headers lack.
constexpr DWORD kStoppedOnSymlink = 681;

// The byte the appends lock, far beyond any end of file: Windows enforces locks on reads and
// writes, so a lock on the text itself would shut out anyone reading the log meanwhile.
constexpr DWORD kAppendLockHigh = 0x7FFFFFFF;
constexpr DWORD kAppendLockLow = 0xFFFFFFFE;

// INVALID_HANDLE_VALUE is -1, so kNoFile and a failed open are the same value.
HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

// -1 is also the pseudo-handle of the current process: it must never reach a file call.
bool IsNoFile(FileHandle file) {
  if (file == kNoFile) SaveError(ERROR_INVALID_HANDLE);
  return file == kNoFile;
}

HANDLE Open(const std::wstring& name, DWORD share, DWORD disposition, DWORD flags) {
  return ::CreateFileW(name.c_str(), GENERIC_WRITE, share, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// Closes file, which is not to be used after all, leaving error as the open's last error.
HANDLE Refuse(HANDLE file, DWORD error) {
  ::CloseHandle(file);
  ::SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

// The reparse tag of an open file, 0 when it is a plain file.
DWORD ReparseTag(HANDLE file) {
  std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD size = 0;
  if (!::DeviceIoControl(file, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                         static_cast<DWORD>(data.size()), &size, nullptr)) {
    return 0;
  }
  DWORD tag = 0;
  std::memcpy(&tag, data.data(), sizeof tag);
  return tag;
}

// The entry itself, never what a link there points at, shared with no one; emptied only once
// it is known to be no link.
HANDLE CreateHeld(const std::wstring& name) {
  const HANDLE file = Open(name, 0, OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT);
  if (file == INVALID_HANDLE_VALUE) return file;
  const DWORD tag = ReparseTag(file);
  if (tag == 0) return ::SetEndOfFile(file) ? file : Refuse(file, ::GetLastError());
  if (IsReparseTagNameSurrogate(tag)) return Refuse(file, kStoppedOnSymlink);
  // Another kind of reparse point (a cloud placeholder, a deduplicated file) is opened through
  // the filter that serves it.
  ::CloseHandle(file);
  return Open(name, 0, CREATE_ALWAYS, 0);
}

// Whether path is a device's reserved name alone ("NUL", "con", "COM1"), which every Windows
// tool takes as the device, whatever folder it runs in.
bool IsDeviceName(std::u16string_view path) {
  static constexpr std::u16string_view kNames[] = {u"NUL", u"CON", u"PRN", u"AUX"};
  static constexpr std::u16string_view kNumbered[] = {u"COM", u"LPT"};
  std::u16string upper(path);
  for (char16_t& unit : upper) {
    if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
  }
  if (std::find(std::begin(kNames), std::end(kNames), upper) != std::end(kNames)) return true;
  return upper.size() == 4 && upper[3] >= u'1' && upper[3] <= u'9' &&
         std::find(std::begin(kNumbered), std::end(kNumbered), upper.substr(0, 3)) !=
             std::end(kNumbered);
}

// A device, opened as such: it has no end to hold, link to refuse or lock byte to take.
HANDLE OpenDevice(std::u16string_view name) {
  const std::wstring device = L"\\\\.\\" + std::wstring(name.begin(), name.end());
  return ::CreateFileW(device.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

bool IsDisk(FileHandle file) {
  return ::GetFileType(ToHandle(file)) == FILE_TYPE_DISK;
}

OVERLAPPED AppendLockByte() {
  OVERLAPPED where{};
  where.Offset = kAppendLockLow;
  where.OffsetHigh = kAppendLockHigh;
  return where;
}

// Runs write while holding the appends' lock; write's answer, or false without the lock.
template <typename Write>
bool WithAppendLock(FileHandle file, Write write) {
  if (IsNoFile(file)) return false;
  OVERLAPPED where = AppendLockByte();
  if (!SaveOutcome(::LockFileEx(ToHandle(file), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where))) {
    return false;
  }
  const bool written = write();
  // Dropping a lock that is held cannot fail; write's outcome stays the saved one.
  where = AppendLockByte();
  ::UnlockFileEx(ToHandle(file), 0, 1, 0, &where);
  return written;
}

std::optional<LONGLONG> EndOffset(FileHandle file) {
  LARGE_INTEGER end{};
  if (!SaveOutcome(::SetFilePointerEx(ToHandle(file), LARGE_INTEGER{}, &end, FILE_END))) {
    return std::nullopt;
  }
  return end.QuadPart;
}

}  // namespace

const std::int32_t kSymbolicLinkError = kStoppedOnSymlink;

OwnedFile OpenForWriting(const std::u16string& path, OpenMode mode) {
  if (IsDeviceName(path)) {
    const HANDLE device = OpenDevice(path);
    SaveOutcome(device != INVALID_HANDLE_VALUE);
    return OwnedFile(reinterpret_cast<FileHandle>(device));
  }
  const std::wstring name = NativePath(path);
  const HANDLE file = mode == OpenMode::CreateAlways
                          ? CreateHeld(name)
                          : Open(name, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS, 0);
  SaveOutcome(file != INVALID_HANDLE_VALUE);
  return OwnedFile(reinterpret_cast<FileHandle>(file));
}

bool WriteBytes(FileHandle file, const void* bytes, std::size_t n) {
  if (IsNoFile(file)) return false;
  // More than one call can take (4 GiB) cannot be written whole: the count check fails then.
  DWORD written = 0;
  const bool succeeded =
      ::WriteFile(ToHandle(file), bytes, static_cast<DWORD>(n), &written, nullptr);
  return SaveOutcome(succeeded) && written == n;
}

// The system's own append is not enough: under Wine, a write to the end of a file that several
// processes extend lands where this process last saw the end.
bool AppendBytes(FileHandle file, const void* bytes, std::size_t n) {
  if (!IsNoFile(file) && !IsDisk(file)) return WriteBytes(file, bytes, n);
  return WithAppendLock(file, [&] { return EndOffset(file) && WriteBytes(file, bytes, n); });
}

// A device is never a new file.
bool WriteIfEmpty(FileHandle file, const void* bytes, std::size_t n) {
  if (!IsNoFile(file) && !IsDisk(file)) return true;
  return WithAppendLock(file, [&] {
    const std::optional<LONGLONG> end = EndOffset(file);
    return end && (*end != 0 || WriteBytes(file, bytes, n));
  });
}

bool SeekToEnd(FileHandle file) {
  if (!IsNoFile(file) && !IsDisk(file)) return true;
  return EndOffset(file).has_value();
}

bool FlushFile(FileHandle file) {
  if (!IsNoFile(file) && !IsDisk(file)) return true;
  return SaveOutcome(::FlushFileBuffers(ToHandle(file)));
}

void CloseFile(FileHandle file) {
  SaveOutcome(::CloseHandle(ToHandle(file)));
}

}  // namespace quillmere::platform
