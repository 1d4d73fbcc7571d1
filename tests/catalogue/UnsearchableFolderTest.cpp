// A folder that may be listed but not searched, walked by an unprivileged user: its files are
// reported and catalogued unread, its subfolders stay folders whose listing is reported.
#include <cerrno>
#include <filesystem>

#include "CatalogueFixture.h"
#include "output/ErrorReport.h"
#include "support/ChildProcess.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using UnsearchableFolderTest = test::CatalogueFixture;

TEST_F(UnsearchableFolderTest, SubfoldersAreReportedFoldersAndFilesAreReportedUnread) {
  drive.Write("top.txt", "t");
  drive.Write("rd/file.txt", "f");
  drive.Write("rd/subdir/inner.txt", "i");
  fs::permissions(drive.Path(), fs::perms{0755});
  // Read but no search permission, for the owner as for everyone else.
  fs::permissions(drive.Path() / "rd", fs::perms{0644});
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [this] {
    ASSERT_TRUE(Walk());
    const auto positions = Positions();
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_TRUE(positions.count(Relative(u"/top.txt")));
    ASSERT_TRUE(positions.count(Relative(u"/rd/file.txt")));
    EXPECT_TRUE(catalogue.Attributes()[positions.at(Relative(u"/rd/file.txt"))].Unread);
    const std::u16string denied = u"\tError Message(13): " + FormatApiError(EACCES);
    EXPECT_EQ(bench.StatusLines(), (std::vector<std::u16string>{
                                       u"Q:" + Relative(u"/rd/file.txt"),
                                       denied,
                                       u"Q:" + Relative(u"/rd/subdir/"),
                                       denied,
                                   }));
  });
  fs::permissions(drive.Path() / "rd", fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

}  // namespace
}  // namespace quillmere
