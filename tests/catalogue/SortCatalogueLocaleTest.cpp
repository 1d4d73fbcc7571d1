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

namespace quillmere {
namespace {

constexpr std::u16string_view kPieces[] = {
    u"a",      u"A",       u"aa",     u"ch",     u"Ch",     u"b",          u"z",      u"0",
    u"9",      u"-",       u".",      u" ",      u"_",      u"~",          u"\u00E9", u"e",
    u"E",      u"e\u0301", u"\u0301", u"\u00DF", u"ss",     u"\u03A3",     u"\u03C2", u"\u03C3",
    u"\u212A", u"k",       u"\uFF0F", u"\u5199", u"\u771F", u"\U0001F600", u"\u00AD", u"\t",
    u"\xDC80", u"\u0E40",  u"\u0E01", u"\u0131", u"\u00E5", u"\u00E4",     u"\u00F6", u"\u0142",
    u"\u2105", u"\u2215",  u"\u200D", u"\u00A9", u"\u2022", u"\u0430",     u"\u05D0"};

// Names alike but for accents, width, case, canonical form or contraction, that land in one
// folder often.
constexpr std::u16string_view kAlikeNames[] = {
    u"e",   u"\u00E9", u"E",  u"e\u0301", u"\u00EA", u"resume", u"r\u00E9sum\u00E9",
    u"aa",  u"\u00E5", u"a",  u"ch",      u"c",      u"ss",     u"\u00DF",
    u"k",   u"\u212A", u"o",  u"\u00F6",  u"\u00F8", u"\u03C3", u"\u03C2",
    u"a-b", u"a b",    u"ab", u"a.b",     u"a_b",    u"\u00E6", u"ae"};

class RandomTree {
 public:
  explicit RandomTree(unsigned seed) : random_(seed) {}

  // A catalogue as a walk adds it: each folder's files, then each subfolder's tree.
  void AddFolder(DriveCatalogue& catalogue, const std::u16string& folder, int depth) {
    std::vector<std::u16string> names;
    for (int files = Pick(12); files > 0; --files) names.push_back(Name(names));
    for (const auto& name : names)
      catalogue.AddFile(AttributeKey{}, folder + platform::kPathSeparator, name);
    if (depth == 0) return;
    std::vector<std::u16string> folders;
    for (int subfolders = Pick(4); subfolders > 0; --subfolders) {
      // Now and then a subfolder named as a file beside it.
      folders.push_back(!names.empty() && Pick(4) == 0 ? names.front() : Name(folders));
    }
    for (const auto& name : folders)
      AddFolder(catalogue, folder + platform::kPathSeparator + name, depth - 1);
  }

 private:
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // A new name, now and then a case twin of one already there.
  std::u16string Name(const std::vector<std::u16string>& siblings) {
    if (!siblings.empty() && Pick(5) == 0) {
      std::u16string twin =
          siblings[static_cast<std::size_t>(Pick(static_cast<int>(siblings.size())))];
      for (char16_t& unit : twin) {
        if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
      }
      return twin;
    }
    if (Pick(2) == 0)
      return std::u16string(kAlikeNames[static_cast<std::size_t>(Pick(std::size(kAlikeNames)))]);
    std::u16string name;
    for (int n = 1 + Pick(3); n > 0; --n)
      name += kPieces[static_cast<std::size_t>(Pick(std::size(kPieces)))];
    return name;
  }

  std::mt19937 random_;
};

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
  SortCatalogue(catalogue);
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
    RandomTree(seed).AddFolder(catalogue, u"", 3);
    ExpectSortedAsWholePaths(catalogue);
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
