// A drive on a file system of its own that is unmounted, or replaced by another, while it is
// walked: its folder is still there, but it is no longer the drive, and the pair ends.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "DriveGoneCheck.h"
#include "PairFixture.h"
#include "support/ChildProcess.h"

namespace quillmere {
namespace {

using DriveGoneLinuxTest = test::PairFixture;

TEST_F(DriveGoneLinuxTest, MountGoneOrReplacedDuringItsWalkEndsThePairWithTheMediaMessageAlone) {
  const std::string point = b.Path();
  // Detached, as the walk holds the folder it lists open.
  const auto unmount = [point] { ASSERT_EQ(::umount2(point.c_str(), MNT_DETACH), 0); };
  struct Row {
    const char* what;
    std::function<void()> takeAway;
  };
  const Row rows[] = {
      {"unmounted", unmount},
      {"replaced by an empty file system",
       [point, unmount] {
         unmount();
         ASSERT_EQ(::mount("other", point.c_str(), "tmpfs", 0, ""), 0) << std::strerror(errno);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [&] {
      ASSERT_EQ(::mount("drive-b", point.c_str(), "tmpfs", 0, ""), 0) << std::strerror(errno);
      // Mapped anew, as every mount of a namespace of its own is another mount.
      drives.Map(u'A', a.Text());
      drives.Map(u'B', b.Text());
      test::DriveGoneCheck check;
      test::DriveGoneCheck::WriteDrives(a.Path(), b.Path());
      check.ExpectEndedByMediaGone(check.CompareTakingBAway(row.takeAway));
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_TRUE(*outcome);
  }
}

}  // namespace
}  // namespace quillmere
