// Folders held open on Windows: a handle keeps the folder in place while it is compared, and
// the drive map names it by the full path the system makes of its name.
#include "platform/HeldFolder.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include "win32/SaveOutcome.h"
#include "win32/WideText.h"

namespace quillmere::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE ToHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// The full path of name, without a trailing separator unless it is a root; empty (error
// saved) when the system cannot make one.
std::u16string FullPath(const std::wstring& name) {
  const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  std::wstring path(size, L'\0');
  const DWORD length = ::GetFullPathNameW(name.c_str(), size, path.data(), nullptr);
  if (!SaveOutcome(length != 0 && length < size)) return {};
  ::PathRemoveBackslashW(path.data());
  return FromWide(path.c_str());
}

// The error that keeps folder from being held; 0 when it is an open folder.
DWORD ProblemWith(HANDLE folder) {
  BY_HANDLE_FILE_INFORMATION info;
  if (folder == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(folder, &info)) {
    return ::GetLastError();
  }
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ERROR_DIRECTORY;
}

}  // namespace

HeldFolder::HeldFolder(const std::u16string& path) {
  const std::wstring name = Wide(path);
  // No access to its contents is asked for: the handle only holds the folder.
  const HANDLE folder = ::CreateFileW(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  handle_ = reinterpret_cast<std::intptr_t>(folder);
  error_ = static_cast<std::int32_t>(ProblemWith(folder));
  if (error_ == 0) {
    drivePath_ = FullPath(name);
    if (drivePath_.empty()) error_ = SavedError();
  }
  if (error_ != 0 && folder != INVALID_HANDLE_VALUE) {
    ::CloseHandle(folder);
    handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
  }
  SaveError(error_);
}

HeldFolder::~HeldFolder() {
  if (IsOpen()) ::CloseHandle(ToHandle(handle_));
}

bool HeldFolder::SameFolderAs(const HeldFolder& other) const {
  BY_HANDLE_FILE_INFORMATION mine;
  BY_HANDLE_FILE_INFORMATION theirs;
  // A folder that is not open has no handle, and the call refuses it.
  const bool known = ::GetFileInformationByHandle(ToHandle(handle_), &mine) &&
                     ::GetFileInformationByHandle(ToHandle(other.handle_), &theirs);
  SaveOutcome(known);
  return known && mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
         mine.nFileIndexHigh == theirs.nFileIndexHigh && mine.nFileIndexLow == theirs.nFileIndexLow;
}

}  // namespace quillmere::platform
