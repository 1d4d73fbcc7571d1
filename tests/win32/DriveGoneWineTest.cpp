// Under Wine, drives A: and B: are dosdevices links to fresh folders (see gui-run.sh). B's
// folder is moved away while B is walked, so that its link leads nowhere, as a drive that is
// taken away: the pair ends with B's media message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "compare/DriveGoneCheck.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// A Linux path as Wine's drive Z: shows it.
fs::path ThroughDriveZ(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return fs::path("Z:" + path);
}

TEST(DriveGoneWineTest, DriveWhoseLinkLeadsNowhereDuringItsWalkEndsThePair) {
  const char* scratch = std::getenv("QM_SCRATCH");
  ASSERT_NE(scratch, nullptr) << "run by gui-run.sh with QM_TEST_DRIVES=\"a b\"";
  const fs::path folderOfB = ThroughDriveZ(scratch) / "b";
  test::DriveGoneCheck check;
  test::DriveGoneCheck::WriteDrives("A:\\", "B:\\");
  const PairResult result = check.CompareTakingBAway(
      [&folderOfB] { fs::rename(folderOfB, folderOfB.parent_path() / "b taken away"); });
  check.ExpectEndedByMediaGone(result);
}

}  // namespace
}  // namespace quillmere
