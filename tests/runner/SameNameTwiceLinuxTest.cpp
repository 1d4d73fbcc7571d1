// Linux: one folder can hold "f" and "F" side by side, as real trees do (Linux headers,
// man pages, terminfo). Every file of each drive is accounted for exactly once.
#include <filesystem>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

using SameNameTwiceTest = test::RunnerFixture;

TEST_F(SameNameTwiceTest, IdenticalCopiesOfCaseVariantsHaveNoDifferences) {
  for (const char* name : {"f", "F", "include/xt_DSCP.h", "include/xt_dscp.h", "man/_exit.2.gz",
                           "man/_Exit.2.gz", "terminfo/E/eterm", "terminfo/e/eterm"}) {
    test::MakeTwins(first.Path() / name, second.Path() / name, name);
  }
  EXPECT_EQ(Run({first.Text(), second.Text()}), 0) << out << err;
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 8\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Files on drive A not on drive B = 0\n"), std::string::npos) << out;
}

TEST_F(SameNameTwiceTest, TheNameSpeltAlikeIsThePartnerAndTheOtherIsOnlyOnItsDrive) {
  first.Write("File.txt", "abc");
  test::MakeTwins(first.Path() / "file.txt", second.Path() / "file.txt", "abcd");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 1) << err;
  EXPECT_NE(ReportText().find(u"(Not on B) A:/File.txt\r\n"), std::u16string::npos);
  EXPECT_EQ(ReportText().find(u"(Different)"), std::u16string::npos);
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 1\n"), std::string::npos)
      << out;
}

// The lines of the report that name files.
std::u16string OutcomeLines(const std::u16string& report) {
  std::u16string lines;
  for (std::size_t at = 0; at < report.size();) {
    const std::size_t end = report.find(u"\r\n", at);
    const std::u16string line = report.substr(at, end - at);
    if (line.starts_with(u"(")) lines += line + u"\n";
    at = end + 2;
  }
  return lines;
}

// Names that are one name stand in the report by their code units as written, so the same
// trees give the same report however their folders happen to list them.
TEST_F(SameNameTwiceTest, TheSameTreesGiveTheSameReportWhateverOrderTheirFilesWereMadeIn) {
  const std::vector<std::string> names = {"f",          "F",          "\u0391aa",  "\u0391aA",
                                          "\u03B1Aa",   "sub/x",      "SUB/x",     "Sub/X",
                                          "sub/\u03C3", "sub/\u03C2", "Sub/\u03A3"};
  second.Write("only-here", "b");
  std::u16string reports[2];
  for (int made = 0; made < 2; ++made) {
    test::TempFolder third;
    for (std::size_t n = 0; n < names.size(); ++n) {
      third.Write(made == 0 ? names[n] : names[names.size() - 1 - n], "abc");
    }
    ASSERT_EQ(Run({third.Text(), second.Text()}), 1) << err;
    reports[made] = OutcomeLines(ReportText());
  }
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_NE(reports[0].find(u"(Not on B) A:/F\n(Not on B) A:/f\n"), std::u16string::npos)
      << testing::PrintToString(reports[0]);
}

}  // namespace
}  // namespace quillmere
