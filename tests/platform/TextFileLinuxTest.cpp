// Linux only: a drive letter that is mapped to no folder leads nowhere (on Windows it is the
// drive itself).
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/SystemError.h"
#include "platform/TextFile.h"

namespace quillmere::platform {
namespace {

TEST(TextFileUnmappedDriveTest, PathOnAnUnmappedLetterNeitherOpensNorExists) {
  const std::u16string onDrive = u"Q:/QuillmereLog.txt";
  EXPECT_EQ(OpenForWriting(onDrive, OpenMode::OpenAlways), kNoFile);
  EXPECT_EQ(SavedError(), ENOENT);
  SaveError(0);
  EXPECT_FALSE(PathExists(onDrive));
  EXPECT_EQ(SavedError(), ENOENT);
}

}  // namespace
}  // namespace quillmere::platform
