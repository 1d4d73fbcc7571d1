// Linux, under the Thai locale, whose collation ignores punctuation and whose comparison
// function ICU gets wrong: names still match exactly, and the sort and the search agree.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "RunnerFixture.h"
#include "catalogue/DriveCatalogue.h"
#include "sort/BinarySearchStringText.h"
#include "sort/SortStringPtr.h"
#include "support/CataloguePaths.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

// Before any test reads the user's locale, once.
const bool kThaiLocale = ::setenv("LC_ALL", "th_TH.UTF-8", 1) == 0;

using ThaiLocaleTest = test::RunnerFixture;

TEST_F(ThaiLocaleTest, FoldersNamedByPunctuationAreWalked) {
  // A failed setenv would leave the run under whatever locale the user has, and a pass would say
  // nothing about Thai.
  ASSERT_TRUE(kThaiLocale);
  for (const char* name : {"_/a.txt", "---/b.txt", "#/c.txt"}) {
    test::MakeTwins(first.Path() / name, second.Path() / name, name);
  }
  EXPECT_EQ(Run({first.Text(), second.Text()}), 0) << out << err;
  // The count matters as well as the exit code: two folders whose contents were skipped on both
  // sides would also compare as equal and exit 0.
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 3\n"), std::string::npos)
      << out;
}

TEST_F(ThaiLocaleTest, PathsThatDifferOnlyInTheirSeparatorsAreDifferentFiles) {
  // With separators ignored, both relative paths read "abc", so a comparison that drops
  // punctuation would pair them.
  test::MakeTwins(first.Path() / "ab" / "c", second.Path() / "a" / "bc", "x");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 1) << err;
  EXPECT_NE(ReportText().find(u"(Not on B) A:/ab/c\r\n"), std::u16string::npos);
  EXPECT_NE(ReportText().find(u"(Not on A) B:/a/bc\r\n"), std::u16string::npos);
}

TEST(ThaiLocaleSortTest, TheSearchFindsEveryTextTheSortOrdered) {
  DriveCatalogue catalogue;
  for (const char16_t* path : {u"x", u".\u07FD", u"", u".", u".", u" \u07FD", u" "}) {
    test::AddPath(catalogue, AttributeKey{}, path);
  }
  PrepareIndex(catalogue);
  const SortablePaths paths(catalogue);
  modSortStringPtr::QuickSortIndex(paths, catalogue.Order, 0, catalogue.LastIndex());
  for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) {
    SCOPED_TRACE(k);
    const std::int32_t found = modBinarySearchStringText::LowerBoundFrom(
        paths, catalogue.Order, paths[k], 0, catalogue.LastIndex());
    // A key above the last entry is answered with LastIndex() + 1, so this has to stop the test
    // before Order is read at that position.
    ASSERT_LE(found, catalogue.LastIndex());
    // Texts are compared, not indices: "." was added twice, as entries 3 and 4, and the search may
    // rightly land on the other copy.
    EXPECT_EQ(catalogue.RelativePath(catalogue.Order[found]), catalogue.RelativePath(k));
  }
}

}  // namespace
}  // namespace quillmere
