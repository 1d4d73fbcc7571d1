// Windows only: a log that another program holds open without sharing cannot be opened, and
// the user is told so, as when it cannot be created; a device's name ("NUL") is the device, as
// every Windows tool takes it, for the report and the log alike.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "output/TextOutput.h"
#include "platform/TextFile.h"
#include "support/CurrentFolderScope.h"
#include "support/RecordingView.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

TEST(TextOutputWindowsTest, LogHeldByAProgramThatSharesItWithNoOneIsNamedInAMessage) {
  test::TempFolder folder;
  const std::u16string path = LogFilePath(folder.Text());
  const HANDLE held = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE,
                                    0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  test::RecordingView view;
  EXPECT_FALSE(OpenLog(folder.Text(), view).IsOpen());
  ::CloseHandle(held);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Prompt, u"Could not create \r\n\r\n" + path);
  EXPECT_EQ(view.Messages[0].Error, ERROR_SHARING_VIOLATION);
  EXPECT_EQ(test::ReadBytes(folder.Path() / "QuillmereLog.txt"), "");
}

TEST(TextOutputWindowsTest, ADevicesNameIsTheDeviceWhateverTheCurrentFolder) {
  test::TempFolder folder;
  const test::CurrentFolderScope inFolder(folder.Path());
  const unsigned char bytes[] = {0xFF, 0xFE, 'a', 0};
  for (const char16_t* name : {u"NUL", u"nul"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(name)));
    platform::OwnedFile report = platform::OpenForWriting(name, platform::OpenMode::CreateAlways);
    ASSERT_TRUE(report.IsOpen());
    EXPECT_TRUE(platform::WriteBytes(report.Get(), bytes, sizeof bytes));
    platform::OwnedFile log = platform::OpenForWriting(name, platform::OpenMode::OpenAlways);
    ASSERT_TRUE(log.IsOpen());
    EXPECT_TRUE(platform::WriteIfEmpty(log.Get(), bytes, 2));
    EXPECT_TRUE(platform::SeekToEnd(log.Get()));
    EXPECT_TRUE(platform::AppendBytes(log.Get(), bytes, sizeof bytes));
    EXPECT_TRUE(platform::FlushFile(log.Get()));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  // A name that only begins as a device's is a file like any other.
  EXPECT_TRUE(platform::OpenForWriting(u"NULL", platform::OpenMode::CreateAlways).IsOpen());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "NULL"));
}

}  // namespace
}  // namespace quillmere
