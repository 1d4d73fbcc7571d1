// Windows only: a log that another program holds open without sharing cannot be opened, and
// the user is told so, as when it cannot be created.
#include <windows.h>

#include <gtest/gtest.h>

#include "output/TextOutput.h"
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

}  // namespace
}  // namespace quillmere
