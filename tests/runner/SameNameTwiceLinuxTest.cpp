// Linux: one folder can hold "f" and "F" side by side, as real trees do (Linux headers,
// man pages, terminfo). Every file of each drive is accounted for exactly once.
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace quillmere
