// The path the directory search is given: the extended-length form, with no limit to its
// length, of a drive letter or of the folder mapped to one.
#include "platform/win32/NativePath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/DriveScope.h"

namespace quillmere::platform {
namespace {

// The current directory, without a separator at its end.
std::wstring CurrentDirectory() {
  std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  if (folder.back() == L'\\') folder.pop_back();
  return folder;
}

TEST(ExtendedLengthPathTest, DriveLetterOrMappedFolderBecomesAnAbsoluteExtendedLengthPath) {
  const struct {
    const char* name;
    std::u16string folder;  // mapped to Q:, or empty for the drive itself
    std::u16string path;
    std::wstring expected;
  } rows[] = {
      {"drive root", u"", u"Q:\\*", L"\\\\?\\Q:\\*"},
      {"names ending in a dot or a space kept", u"", u"Q:\\a.\\b \\*", L"\\\\?\\Q:\\a.\\b \\*"},
      {"mapped folder", u"C:\\data\\drive", u"Q:\\sub\\*", L"\\\\?\\C:\\data\\drive\\sub\\*"},
      {"forward slashes and a separator at the end", u"C:/data/drive/", u"Q:\\sub\\*",
       L"\\\\?\\C:\\data\\drive\\sub\\*"},
      {"dot and dot-dot in the folder", u"C:\\data\\.\\x\\..\\drive", u"Q:\\*",
       L"\\\\?\\C:\\data\\drive\\*"},
      {"root of a drive", u"C:\\", u"Q:\\sub\\*", L"\\\\?\\C:\\sub\\*"},
      {"share", u"\\\\server\\share\\drive", u"Q:\\*", L"\\\\?\\UNC\\server\\share\\drive\\*"},
      {"root of a share", u"\\\\server\\share\\", u"Q:\\*", L"\\\\?\\UNC\\server\\share\\*"},
      {"already extended", u"\\\\?\\C:\\data", u"Q:\\sub\\*", L"\\\\?\\C:\\data\\sub\\*"},
      {"device path", u"\\\\.\\C:\\data", u"Q:\\*", L"\\\\?\\C:\\data\\*"},
      {"relative folder", u"trees\\one", u"Q:\\*",
       L"\\\\?\\" + CurrentDirectory() + L"\\trees\\one\\*"},
  };
  test::DriveScope drives;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    drives.Map(u'Q', row.folder);
    EXPECT_EQ(ExtendedLengthPath(row.path), row.expected);
  }
}

}  // namespace
}  // namespace quillmere::platform
