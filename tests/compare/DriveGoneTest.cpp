// A drive whose folder is moved away while it is walked: the pair ends with its media message.
#include <filesystem>

#include "DriveGoneCheck.h"
#include "PairFixture.h"

namespace quillmere {
namespace {

using DriveGoneTest = test::PairFixture;

TEST_F(DriveGoneTest, FolderMovedAwayDuringItsWalkEndsThePairWithTheMediaMessageAlone) {
  test::DriveGoneCheck check;
  test::DriveGoneCheck::WriteDrives(a.Path(), b.Path());
  // Moved rather than deleted: Windows deletes no folder that is being listed.
  const PairResult result = check.CompareTakingBAway(
      [this] { std::filesystem::rename(b.Path(), work.Path() / "moved away"); });
  check.ExpectEndedByMediaGone(result);
}

}  // namespace
}  // namespace quillmere
