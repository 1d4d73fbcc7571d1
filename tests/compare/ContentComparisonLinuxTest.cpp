// Linux: the bytes are read below each drive's root only, as the walk went: never through a
// link put in a file's place or in a folder's on the way, however alike what it leads to.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "ContentFixture.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using ContentComparisonLinuxTest = test::ContentFixture;

TEST_F(ContentComparisonLinuxTest, ALinkInAFilesPlaceOrOnItsWayIsNeverRead) {
  AddPair("file", "same", "same", 4);
  first.Write("elsewhere/file", "same");
  fs::remove(second.Path() / "file");
  fs::create_symlink(first.Path() / "elsewhere" / "file", second.Path() / "file");
  AddPair("folder/file", "same", "same", 4);
  fs::remove_all(second.Path() / "folder");
  fs::create_directory_symlink(first.Path() / "elsewhere", second.Path() / "folder");
  ASSERT_TRUE(Compare());
  for (const ContentPair& pair : pairs) {
    SCOPED_TRACE(testing::PrintToString(catA.RelativePath(pair.probe)));
    EXPECT_EQ(pair.verdict, ContentVerdict::Unread);
    EXPECT_EQ(pair.probeError, 0);
    EXPECT_EQ(pair.otherError, ELOOP);
  }
}

}  // namespace
}  // namespace quillmere
