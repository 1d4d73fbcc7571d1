// Windows only: a file open for writing is shared with no other handle, so a second open fails
// while the first is held (Linux has no such exclusive open).
#include <gtest/gtest.h>

#include "platform/Path.h"
#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

TEST(TextFileSharingTest, SecondOpenOfAFileHeldOpenFails) {
  test::TempFolder temp;
  const std::u16string name = temp.Text() + kPathSeparator + u"QuillmereLog.txt";
  const FileHandle held = OpenForWriting(name, OpenMode::OpenAlways);
  ASSERT_NE(held, kNoFile);
  ASSERT_TRUE(WriteBytes(held, "kept", 4));

  EXPECT_EQ(OpenForWriting(name, OpenMode::CreateAlways), kNoFile);
  EXPECT_NE(SavedError(), 0);

  CloseFile(held);
  EXPECT_EQ(test::ReadBytes(temp.Path() / "QuillmereLog.txt"), "kept");
  const FileHandle reopened = OpenForWriting(name, OpenMode::CreateAlways);
  EXPECT_NE(reopened, kNoFile);
  CloseFile(reopened);
}

}  // namespace
}  // namespace quillmere::platform
