// The saved error value and the system's message texts, taken from real failures.
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include "platform/Path.h"
#include "platform/TextFile.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

// Fails a real open and returns the error it saved.
std::int32_t ErrorOfOpenInMissingFolder(const test::TempFolder& temp) {
  // CreateAlways would make a missing file, so it is the missing folder that makes the open fail.
  const std::u16string name = temp.Text() + kPathSeparator + u"missing" + kPathSeparator + u"x";
  EXPECT_FALSE(OpenForWriting(name, OpenMode::CreateAlways).IsOpen());
  return SavedError();
}

TEST(SystemErrorTest, RealFailureSavesACodeWithASystemTextWithoutLineBreak) {
  test::TempFolder temp;
  // Cleared first, so a code other than 0 below must come from this open.
  SaveError(0);
  const std::int32_t code = ErrorOfOpenInMissingFolder(temp);
  ASSERT_NE(code, 0);
  const std::u16string text = SystemErrorText(code);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), u'\n');
  EXPECT_NE(text.back(), u'\r');
  // Asking for a text must not change what a second request for the same code gives.
  EXPECT_EQ(text, SystemErrorText(code));
}

TEST(SystemErrorTest, SuccessSavesZero) {
  test::TempFolder temp;
  // Leaves an error behind, so the zero below shows that a successful open overwrites it.
  ErrorOfOpenInMissingFolder(temp);
  OwnedFile file = OpenForWriting(temp.Text() + kPathSeparator + u"x", OpenMode::OpenAlways);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(SavedError(), 0);
  file.Close();
  EXPECT_EQ(SavedError(), 0);
}

TEST(SystemErrorTest, CodeWithoutASystemTextGivesEmptyText) {
  // An unknown code must give no text at all, not a stock phrase with the number in it such as
  // glibc's strerror returns.
  constexpr std::int32_t kUnknownCode = 0x7ABCDEF;
  EXPECT_EQ(SystemErrorText(kUnknownCode), u"");
}

}  // namespace
}  // namespace quillmere::platform
