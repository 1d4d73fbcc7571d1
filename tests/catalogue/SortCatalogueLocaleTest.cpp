// In the user's locale (on Linux, CTest runs this under several): a catalogue is ordered
// exactly as QuickSortIndex orders it by whole paths, for trees whose names the folder tree
// must order rightly or leave to whole paths: case twins among files and folders, a file and
// a folder of one name, names alike but for accents, contractions, names that begin others,
// punctuation that sorts before the separator, and names that cannot stand in the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Locale.h"
#include "platform/Path.h"
#include "sort/SortStringPtr.h"
#include "support/RandomTree.h"

namespace quillmere {
namespace {

// Sorts catalogue, then checks its order against QuickSortIndex's over whole paths, the paths
// of one name among themselves by their code units (by the order found where even those are
// alike, which the random trees allow).
void ExpectSortedAsWholePaths(DriveCatalogue& catalogue) {
  PrepareIndex(catalogue);
  std::vector<std::int32_t> expected = catalogue.Order;
  const SortablePaths paths(catalogue);
  modSortStringPtr::QuickSortIndex(paths, expected, 0, catalogue.LastIndex());
  std::stable_sort(expected.begin(), expected.end(), [&](std::int32_t x, std::int32_t y) {
    const int order = TextCompare(paths[x], paths[y]);
    const int units = platform::CompareUnits(catalogue.Path(x), catalogue.Path(y));
    return order != 0 ? order < 0 : units != 0 ? units < 0 : x < y;
  });
  SortCatalogue(catalogue, 1);
  ASSERT_EQ(catalogue.Order.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(catalogue.Order[i], expected[i])
        << "at " << i << ": " << testing::PrintToString(catalogue.RelativePath(catalogue.Order[i]))
        << " where " << testing::PrintToString(catalogue.RelativePath(expected[i])) << " belongs";
  }
}

TEST(SortCatalogueLocaleTest, OrdersExactlyAsTheSortOfWholePaths) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    DriveCatalogue catalogue;
    test::RandomTree(seed).AddFolder(catalogue, u"", 3);
    ExpectSortedAsWholePaths(catalogue);
  }
}

// A catalogue large enough to be ordered on many threads, its folders sorted apart and its runs
// of one name ordered apart, is ordered exactly as on one.
TEST(SortCatalogueLocaleTest, ManyThreadsOrderAsOne) {
  DriveCatalogue alone;
  DriveCatalogue shared;
  for (unsigned seed = 1; alone.LastIndex() < 40000; ++seed) {
    std::u16string top(1, platform::kPathSeparator);
    for (const char digit : std::to_string(seed % 97)) top += static_cast<char16_t>(digit);
    for (DriveCatalogue* catalogue : {&alone, &shared}) {
      test::RandomTree(seed).AddFolder(*catalogue, top, 3);
    }
  }
  PrepareIndex(alone);
  SortCatalogue(alone, 1);
  for (const int threads : {2, 8, 15}) {
    SCOPED_TRACE(threads);
    PrepareIndex(shared);
    SortCatalogue(shared, threads);
    ASSERT_EQ(shared.Order, alone.Order);
  }
}

// Folders named with what weighs as the separator (the fullwidth solidus) or expands to it
// ("\u2105" is "c/o", "\u2100" is "a/c"), beside real folders whose paths weigh the same up to
// a point and part there: the tree would put either folder wholly before the other.
TEST(SortCatalogueLocaleTest, NamesThatWeighAsTheSeparatorKeepTheirPlace) {
  struct File {
    std::u16string_view folder;
    std::u16string_view name;
  };
  constexpr File kFiles[] = {
      {u"a", u"c"},          {u"a/b", u"x"},          {u"a\uFF0Fb", u"w"}, {u"a\uFF0Fb", u"y"},
      {u"xc", u"a"},         {u"xc", u"p"},           {u"xc/o", u"z"},     {u"x\u2105", u"y"},
      {u"\u2100x", u"file"}, {u"a/c/x", u"file"},     {u"a/c/x", u"z"},    {u"a/cx", u"z"},
      {u"c/o", u"q"},        {u"\u2105\u2105", u"q"}, {u"c/oc/o", u"p"},   {u"c/oc/o", u"r"}};
  DriveCatalogue catalogue;
  for (const File& file : kFiles) {
    std::u16string folder(file.folder);
    std::replace(folder.begin(), folder.end(), u'/', platform::kPathSeparator);
    catalogue.AddFile(AttributeKey{}, platform::kPathSeparator + folder + platform::kPathSeparator,
                      file.name);
  }
  ExpectSortedAsWholePaths(catalogue);
}

}  // namespace
}  // namespace quillmere
