// Windows only: a log that another program holds open without sharing cannot be opened, and
// the user is told so, as when it cannot be created.
#include <windows.h>

#include <gtest/gtest.h>

#include "output/TextOutput.h"
#include "platform/headless/HeadlessToolkit.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

TEST(TextOutputWindowsTest, LogHeldByAProgramThatSharesItWithNoOneIsNamedInAMessage) {
  test::TempFolder folder;
  const std::u16string path = LogFilePath(folder.Text());
  const HANDLE held = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE,
                                    0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  platform::HeadlessToolkit toolkit;
  std::u16string prompt;
  toolkit.OnMessage = [&](std::u16string_view p, platform::MessageIcon, std::u16string_view) {
    prompt = p;
  };
  EXPECT_EQ(OpenLog(folder.Text(), toolkit), platform::kNoFile);
  ::CloseHandle(held);
  EXPECT_EQ(prompt, u"Could not create \r\n\r\n" + path);
  EXPECT_EQ(test::ReadBytes(folder.Path() / "QuillmereLog.txt"), "");
}

}  // namespace
}  // namespace quillmere
