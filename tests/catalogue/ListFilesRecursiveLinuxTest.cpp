// Linux only: the walk stays on the drive's own file system and never follows a symbolic link,
// however the tree changes while it is walked, and goes into folders whose names are bytes
// that are not UTF-8.
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "CatalogueFixture.h"
#include "output/ErrorReport.h"
#include "support/ChildProcess.h"
#include "support/OtherMounts.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using ListFilesRecursiveLinuxTest = test::CatalogueFixture;

TEST_F(ListFilesRecursiveLinuxTest, FoldersWhereAnotherMountBeginsAreNeitherWalkedNorReported) {
  const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [this] {
    ASSERT_TRUE(test::MakeTreeWithOtherMounts(drive.Path())) << std::strerror(errno);
    // Mapped anew, as every mount of a namespace of its own is another mount.
    platform::MapDrive(u'Q', drive.Text());
    ASSERT_TRUE(Walk());
    EXPECT_EQ(Positions().size(), 1u);
    EXPECT_EQ(Positions().count(Relative(u"/plain/file.txt")), 1u);
    EXPECT_TRUE(bench.StatusLines().empty());
  });
  if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
  EXPECT_TRUE(*outcome);
}

TEST_F(ListFilesRecursiveLinuxTest, FolderReplacedByALinkBeforeItsTurnIsReportedNotFollowed) {
  drive.Write("sub/inner.txt", "");
  drive.Write("kept.txt", "");
  test::TempFolder elsewhere;
  elsewhere.Write("secret.txt", "");
  // Listed as a folder, then a link to another folder by the time the walk opens it.
  bench.context.entryListed = [&](const platform::FindRecord& record) {
    if (record.FileName != u"sub") return;
    fs::remove_all(drive.Path() / "sub");
    fs::create_directory_symlink(elsewhere.Path(), drive.Path() / "sub");
  };
  ASSERT_TRUE(Walk());
  EXPECT_EQ(Positions().size(), 1u);
  EXPECT_EQ(Positions().count(Relative(u"/kept.txt")), 1u);
  EXPECT_EQ(bench.StatusLines(),
            (std::vector<std::u16string>{Root() + u"sub/",
                                         u"\tError Message(20): " + FormatApiError(ENOTDIR)}));
}

TEST_F(ListFilesRecursiveLinuxTest, FoldersWhoseNamesAreNotUtf8AreWalkedByTheirOwnBytes) {
  drive.Write("sub\xFF/deeper\xC3/inner.txt", "");
  ASSERT_TRUE(Walk());
  const std::u16string folders = u"/sub\xDCFF/deeper\xDCC3";
  EXPECT_EQ(Positions().count(folders + u"/inner.txt"), 1u);
  EXPECT_TRUE(bench.StatusLines().empty());
}

}  // namespace
}  // namespace quillmere
