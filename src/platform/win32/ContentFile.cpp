// Reading files below a drive's root on Windows: CreateFileW with FILE_FLAG_SEQUENTIAL_SCAN by
// the name no length limit applies to, the link itself rather than what it leads to, and
// ReadFile into the caller's buffer.
#include "platform/ContentFile.h"

#include <windows.h>

#include "platform/SystemError.h"
#include "win32/NativePath.h"

namespace quillmere::platform {

struct ContentRoot::State {
  std::u16string root;
};

ContentRoot::ContentRoot(std::u16string root) : state_(std::make_unique<State>()) {
  state_->root = std::move(root);
}

ContentRoot::~ContentRoot() = default;

struct ContentFile::State {
  HANDLE file = INVALID_HANDLE_VALUE;
};

ContentFile::ContentFile() : state_(std::make_unique<State>()) {}

ContentFile::~ContentFile() {
  Close();
}

bool ContentFile::Open(ContentRoot& root, std::u16string_view relative) {
  Close();
  const std::wstring name =
      ExtendedLengthPath(root.state_->root + std::u16string(relative.substr(1)));
  const HANDLE file = ::CreateFileW(
      name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    SaveError(static_cast<std::int32_t>(::GetLastError()));
    return false;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  if (!::GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & notPlain) != 0) {
    ::CloseHandle(file);
    SaveError(kNotAFileError);
    return false;
  }
  state_->file = file;
  SaveError(0);
  return true;
}

std::int64_t ContentFile::Read(char* buffer, std::size_t size) {
  DWORD count = 0;
  if (!::ReadFile(state_->file, buffer, static_cast<DWORD>(size), &count, nullptr)) {
    SaveError(static_cast<std::int32_t>(::GetLastError()));
    return -1;
  }
  SaveError(0);
  return count;
}

void ContentFile::Close() {
  if (state_->file != INVALID_HANDLE_VALUE) ::CloseHandle(state_->file);
  state_->file = INVALID_HANDLE_VALUE;
}

}  // namespace quillmere::platform
