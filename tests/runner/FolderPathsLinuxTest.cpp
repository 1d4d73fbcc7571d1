// Linux: a folder on the command line is the folder the kernel finds, ".." after a symbolic
// link included.
#include <filesystem>
#include <string>

#include "RunnerFixture.h"
#include "platform/Utf.h"
#include "support/CurrentFolderScope.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using FolderPathsTest = test::RunnerFixture;

// work/L leads to work/real/inner, so L/.. is work/real, never work itself.
TEST_F(FolderPathsTest, DotDotAfterASymbolicLinkIsTheFolderAboveItsTarget) {
  test::MakeTwins(work.Path() / "real" / "marker.txt", second.Path() / "marker.txt", "m");
  fs::create_directory(work.Path() / "real" / "inner");
  fs::create_directory_symlink("real/inner", work.Path() / "L");
  const std::string identical = "Files on drive A with identical content on drive B = 1\n";
  struct Row {
    std::u16string first;
    std::u16string second;
    int exitCode;
    std::string printed;
    std::string said;
  };
  const Row rows[] = {
      {u"L/..", second.Text(), 0, identical, ""},
      {(work.Path() / "L" / "..").u16string(), second.Text(), 0, identical, ""},
      {u"L/..", u"real", 2, "", "quillmere-compare: the same folder twice: L/..\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::ToUtf8(row.first) + " " + platform::ToUtf8(row.second));
    EXPECT_EQ(Run({row.first, row.second}), row.exitCode) << out;
    EXPECT_NE(out.find(row.printed), std::string::npos) << out;
    EXPECT_EQ(err, row.said);
  }
}

// A current folder that cannot hold the report (here /proc, which not even root can write)
// stops the run, and the user is told how to put the report elsewhere.
TEST_F(FolderPathsTest, AReportTheCurrentFolderCannotHoldNamesTheWaysAround) {
  const test::CurrentFolderScope inProc("/proc");
  EXPECT_EQ(Run({u"--no-log", first.Text(), second.Text()}), 2);
  EXPECT_NE(err.find("quillmere-compare: Could not create: Attributes-A-B.txt: "),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("\nquillmere-compare: --report=FILE writes the report elsewhere, --report=- "
                     "to standard output, and --no-report writes none\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(Run({u"--no-log", u"--no-report", first.Text(), second.Text()}), 0) << err;
}

}  // namespace
}  // namespace quillmere
