// quillmere-bench-walk.exe FOLDER...: the least a walk of the folders can do on Windows, the
// yardstick for quillmere-compare.exe: each folder listed with FindFirstFileW and FindNextFileW,
// whose entries carry all the comparison asks; reparse points (links, junctions) never entered.
// Prints what it counted.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "Walker.h"

namespace quillmere::bench {

namespace {

bool IsFolderToEnter(const WIN32_FIND_DATAW& entry) {
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// Lists the folder at path, counting its entries and adding its subfolders to pending.
void ListFolder(const std::wstring& path, std::vector<std::wstring>& pending, WalkTally& tally) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) {
    // An empty drive root lists nothing, not even "." and "..".
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) ++tally.failures;
    return;
  }
  do {
    if (IsDotOrDotDot(entry.cFileName)) continue;
    if (IsFolderToEnter(entry)) {
      ++tally.folders;
      pending.push_back(path + L'\\' + entry.cFileName);
    } else {
      ++tally.files;
      tally.bytes += std::uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow;
    }
  } while (::FindNextFileW(search, &entry));
  if (::GetLastError() != ERROR_NO_MORE_FILES) ++tally.failures;
  ::FindClose(search);
}

// The folder's full path in the form that takes any length.
std::wstring LongPath(const wchar_t* folder) {
  const DWORD size = ::GetFullPathNameW(folder, 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(folder, size, full.data(), nullptr);
  full.resize(length);
  return L"\\\\?\\" + full;
}

void Walk(const wchar_t* root, WalkTally& tally) {
  std::vector<std::wstring> pending{LongPath(root)};
  while (!pending.empty()) {
    const std::wstring path = std::move(pending.back());
    pending.pop_back();
    ListFolder(path, pending, tally);
  }
}

}  // namespace

}  // namespace quillmere::bench

int wmain(int argc, wchar_t** argv) {
  return quillmere::bench::WalkerMain(argc, argv, quillmere::bench::Walk);
}
