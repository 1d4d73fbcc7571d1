// A catalogue keeps each folder's text once and each file's own piece: every path comes back
// whole, and paths in pieces compare exactly as their whole texts do.
#include "catalogue/DriveCatalogue.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Path.h"
#include "support/CataloguePaths.h"

namespace quillmere {
namespace {

// path with "/" as the platform's separator.
std::u16string Native(std::u16string path) {
  for (char16_t& c : path) {
    // Where the platform's separator is "/" already, the path comes back unchanged.
    if (c == u'/') c = platform::kPathSeparator;
  }
  return path;
}

TEST(DriveCatalogueTest, EveryPathComesBackWholeAndAFoldersFilesShareItsText) {
  const std::vector<std::u16string> paths = {Native(u"/root.txt"),
                                             Native(u"/docs/a.txt"),
                                             Native(u"/docs/b.txt"),
                                             Native(u"/docs/deep/c"),
                                             Native(u"/docs/d"),
                                             u"no separator",
                                             u""};
  DriveCatalogue catalogue;
  // These take positions 0 to 6, with a path without a separator and an empty one at the end; the
  // two files added directly below take 7 and 8.
  for (const std::u16string& path : paths) test::AddPath(catalogue, AttributeKey{}, path);
  // As the walk adds them: the folder with its separator, then the name.
  catalogue.AddFile(AttributeKey{}, Native(u"/docs/"), u"e.txt");
  // A file in the root: its folder is nothing but the separator.
  catalogue.AddFile(AttributeKey{}, Native(u"/"), u"top");
  ASSERT_EQ(catalogue.LastIndex(), 8);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    EXPECT_EQ(catalogue.RelativePath(static_cast<std::int32_t>(k)), paths[k]);
  }
  EXPECT_EQ(catalogue.RelativePath(7), Native(u"/docs/e.txt"));
  EXPECT_EQ(catalogue.RelativePath(8), Native(u"/top"));
  // Compares addresses, not texts: a.txt and b.txt must point at the same stored "/docs", where a
  // second copy with equal text would fail.
  EXPECT_EQ(catalogue.Path(1).folder.data(), catalogue.Path(2).folder.data());
  // The separator belongs to the file's own piece, so folder and own piece join to the whole path
  // with nothing put between them.
  EXPECT_EQ(catalogue.Path(1).own, Native(u"/a.txt"));
}

TEST(DriveCatalogueTest, ClearForgetsEveryFile) {
  DriveCatalogue catalogue;
  test::AddPath(catalogue, AttributeKey{}, Native(u"/a/b"));
  catalogue.Clear();
  EXPECT_EQ(catalogue.LastIndex(), -1);
  EXPECT_TRUE(catalogue.Attributes().empty());
  // A different path after clearing: numbering must start at 0 again, and no old folder text may
  // show up in it.
  test::AddPath(catalogue, AttributeKey{}, Native(u"/c"));
  EXPECT_EQ(catalogue.RelativePath(0), Native(u"/c"));
}

TEST(DriveCatalogueTest, PathsInPiecesCompareAsTheirWholeTexts) {
  // Letters in both cases, accented letters, a combining accent and punctuation, which can all
  // land next to the point where a path is split. The separator is listed twice, so it is drawn
  // twice as often as any other piece.
  const std::u16string pieces[] = {u"a", u"B",      u"\u00e9", u"\u00c9", u"-",      u".", u" ",
                                   u"z", u"\u00df", u"/",      u"/",      u"\u0301", u"1"};
  // With a fixed seed every run compares the same paths, so a failure can be repeated.
  std::mt19937 random(1222);
  DriveCatalogue catalogue;
  std::vector<std::u16string> paths;
  for (int n = 0; n < 300; ++n) {
    std::u16string path;
    // Zero to seven pieces, so empty paths come up too.
    for (std::size_t length = random() % 8; length > 0; --length) {
      path.append(pieces[random() % std::size(pieces)]);
    }
    paths.push_back(Native(path));
    test::AddPath(catalogue, AttributeKey{}, paths.back());
  }
  // Built once every path has been added, so it covers all the positions the loops ask for.
  const SortablePaths sortable(catalogue);
  for (std::int32_t x = 0; x <= catalogue.LastIndex(); ++x) {
    for (std::int32_t y = 0; y <= catalogue.LastIndex(); ++y) {
      const int whole = platform::TextCompare(paths[x], paths[y]);
      const int inPieces = TextCompare(sortable[x], sortable[y]);
      // Only the sign of a comparison counts, so both results are reduced to -1, 0 or 1 first. All
      // 90000 ordered pairs are tried, each path against itself included, and the first mismatch
      // ends the test.
      ASSERT_EQ((inPieces > 0) - (inPieces < 0), (whole > 0) - (whole < 0))
          << testing::PrintToString(paths[x]) << " vs " << testing::PrintToString(paths[y]);
    }
  }
}

}  // namespace
}  // namespace quillmere
