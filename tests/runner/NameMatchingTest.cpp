// Which names are the same file on two drives, on real trees: only letter case is ignored,
// and names that merely look like "." and ".." are files like any other.
#include <filesystem>
#include <string>

#include "RunnerFixture.h"
#include "platform/Utf.h"
#include "support/LookAlikeNames.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using NameMatchingTest = test::RunnerFixture;

fs::path PathOf(std::u16string_view relative) {
  return fs::path(std::u16string(relative));
}

// Names that a collation holds equal, or that lead into different folders, each on one drive
// only: two files that differ, never one identical file.
TEST_F(NameMatchingTest, NamesThatOnlyLookAlikeAreDifferentFiles) {
  for (const auto& row : test::kLookAlikePaths) {
    SCOPED_TRACE(platform::ToUtf8(row.first) + " / " + platform::ToUtf8(row.second));
    const test::TempFolder a;
    const test::TempFolder b;
    test::MakeTwins(a.Path() / PathOf(row.first), b.Path() / PathOf(row.second), "same");
    EXPECT_EQ(Run({a.Text(), b.Text()}), 1) << err;
    EXPECT_NE(out.find("Files on drive A not on drive B = 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Files on drive B not on drive A = 1\n"), std::string::npos) << out;
  }
}

TEST_F(NameMatchingTest, LetterCaseAloneIsTheSameFile) {
  test::MakeTwins(first.Path() / PathOf(u"\u00C9T\u00C9/\u03A3\u039F\u03A6\u039F\u03A3.txt"),
                  second.Path() / PathOf(u"\u00E9t\u00E9/\u03C3\u03BF\u03C6\u03BF\u03C2.TXT"), "x");
  test::MakeTwins(first.Path() / PathOf(u"\u212A\u212B.txt"),
                  second.Path() / PathOf(u"k\u00E5.txt"), "y");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 0) << out << err;
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 2\n"), std::string::npos)
      << out;
}

TEST_F(NameMatchingTest, NamesThatLookLikeDotEntriesAreCatalogued) {
  for (const char16_t* name :
       {u".\u200B", u"\uFF0E", u"..\u200D/inside.txt", u"\uFF0E\uFF0E/inside.txt"}) {
    test::MakeTwins(first.Path() / PathOf(name), second.Path() / PathOf(name), "d");
  }
  EXPECT_EQ(Run({first.Text(), second.Text()}), 0) << out << err;
  EXPECT_NE(out.find("Files processed on drive A = 4\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 4\n"), std::string::npos)
      << out;
}

}  // namespace
}  // namespace quillmere
