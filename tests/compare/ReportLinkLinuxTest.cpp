// Linux only: a symbolic link that another user placed under the report's name in a shared
// folder is refused with the reason, and whatever it points at is left alone.
#include <filesystem>
#include <string>

#include "PairFixture.h"
#include "support/OtherUser.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using ReportLinkLinuxTest = test::PairFixture;

TEST_F(ReportLinkLinuxTest, LinkPlacedByAnotherUserIsRefusedWithTheReason) {
  if (!test::CanActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  test::TempFolder mine;
  struct Row {
    const char* what;
    fs::path target;
    const char* contents;  // the target's, before and after; none when it does not exist
  };
  const Row rows[] = {
      {"to the user's own file", mine.Write("thesis.txt", "years of work"), "years of work"},
      {"to nothing yet", mine.Path() / "not-there-yet.txt", nullptr}};
  // The current directory is shared: anyone may add names, only their owner remove them.
  fs::permissions(work.Path(), fs::perms::all | fs::perms::sticky_bit);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const fs::path name = work.Path() / "Attributes-A-B.txt";
    fs::remove(name);
    ASSERT_TRUE(test::RunAsNobody({"ln", "-s", row.target, name}));
    bench.view.Messages.clear();

    EXPECT_EQ(Compare().Outcome, PairOutcome::ReportNotCreated);
    ASSERT_EQ(bench.view.Messages.size(), 1u);
    EXPECT_EQ(bench.view.Messages[0].Prompt,
              u"Could not create \r\n\r\nAttributes-A-B.txt\r\n\r\n"
              u"It is a symbolic link; a report is never written through one.");
    EXPECT_TRUE(fs::is_symlink(name));
    if (row.contents) {
      EXPECT_EQ(test::ReadBytes(row.target), row.contents);
    } else {
      EXPECT_FALSE(fs::exists(row.target));
    }
  }
}

}  // namespace
}  // namespace quillmere
