// Drive-letter paths to Windows file names, plain and in their extended-length form.
#include "win32/NativePath.h"

#include <windows.h>

#include <string_view>

#include "platform/DriveMap.h"
#include "win32/WideText.h"

namespace quillmere::platform {

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kSharePrefix = L"\\\\";
constexpr std::wstring_view kExtendedSharePrefix = L"\\\\?\\UNC\\";
constexpr wchar_t kSeparator = L'\\';

// folder made absolute, with backslashes and "." and ".." resolved, as Windows would read it
// in its plain form; as it stands when that fails.
std::wstring FullPath(const std::wstring& folder) {
  const DWORD size = ::GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(folder.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return folder;
  full.resize(length);
  return full;
}

// An absolute path with its extended-length prefix; a device path ("\\.\") becomes one too.
std::wstring WithExtendedPrefix(const std::wstring& path) {
  if (path.starts_with(kExtendedPrefix)) return path;
  if (path.starts_with(kDevicePrefix)) {
    return std::wstring(kExtendedPrefix) + path.substr(kDevicePrefix.size());
  }
  if (path.starts_with(kSharePrefix)) {
    return std::wstring(kExtendedSharePrefix) + path.substr(kSharePrefix.size());
  }
  return std::wstring(kExtendedPrefix) + path;
}

}  // namespace

std::wstring NativePath(const std::u16string& path) {
  return Wide(MappedPath(path).value_or(path));
}

std::wstring ExtendedLengthPath(const std::u16string& path) {
  const auto folder = MappedFolder(DriveLetterOf(path));
  std::wstring root = folder ? FullPath(Wide(*folder)) : Wide(path.substr(0, 2));
  // The rest begins with the separator, and an extended-length path takes no empty name.
  while (!root.empty() && root.back() == kSeparator) root.pop_back();
  return WithExtendedPrefix(root) + Wide(std::u16string_view(path).substr(2));
}

}  // namespace quillmere::platform
