// The index sort: tiny ranges, the insertion-sort cutoff, long indexes of every shape, paths that
// differ only in letter case, and the pivot choice.
#include "sort/SortStringPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::modSortStringPtr {
namespace {

using Texts = std::vector<std::u16string>;
using Order = std::vector<std::int32_t>;

constexpr std::size_t kLongIndexEntries = 5000;

Order Identity(std::size_t count) {
  Order order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// The last position of an inclusive range, so no texts give -1, which with a low end of 0 means an
// empty range. The cast comes before the subtraction because an unsigned 0 - 1 would wrap round.
std::int32_t LastIndex(const Texts& texts) {
  return static_cast<std::int32_t>(texts.size()) - 1;
}

std::u16string Digits(unsigned number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// The text with the case of its letters flipped at random: "\Users" may become "\uSErs".
std::u16string MixCase(std::u16string text, std::mt19937& random) {
  // One number is drawn for each character, letter or not, and about half the characters are left
  // alone. Only ASCII letters change, so the result still compares equal to the original when case
  // is ignored. The generator is shared with the caller, so successive calls continue one
  // sequence.
  for (char16_t& c : text) {
    if (random() % 2 == 0) continue;
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    } else if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c - u'A' + u'a');
    }
  }
  return text;
}

// Paths such as "\Users\Public\Music\track17.mp3" built from a few common names, letter case
// mixed at random; a long list holds a few duplicates.
Texts RandomPaths(std::size_t count, std::uint32_t seed) {
  static constexpr std::u16string_view kFolders[] = {u"Users",   u"Public",   u"Documents",
                                                     u"Music",   u"Photos",   u"src",
                                                     u"Windows", u"System32", u"Backup 2019"};
  static constexpr std::u16string_view kStems[] = {u"readme", u"report", u"track",
                                                   u"photo",  u"setup",  u"notes"};
  static constexpr std::u16string_view kExtensions[] = {u".txt", u".mp3", u".jpg", u".dll",
                                                        u".cpp"};
  // A fixed seed gives the same paths on every run, so a failure can be repeated. The draws use
  // the remainder of the raw output and not a standard distribution, whose results may differ
  // between libraries.
  std::mt19937 random(seed);
  const auto pick = [&random](const auto& names) { return names[random() % std::size(names)]; };
  Texts paths;
  for (std::size_t n = 0; n < count; ++n) {
    std::u16string path;
    // One to three folders, then a file name with a number from 0 to 99.
    for (std::uint32_t depth = 1 + random() % 3; depth > 0; --depth) {
      path += u'\\';
      path += pick(kFolders);
    }
    path += u'\\';
    path += pick(kStems);
    path += Digits(random() % 100);
    path += pick(kExtensions);
    paths.push_back(MixCase(std::move(path), random));
  }
  return paths;
}

// count paths drawn at random from the given ones, each copy in its own letter case.
Texts CaseVariants(std::initializer_list<std::u16string_view> paths, std::size_t count,
                   std::uint32_t seed) {
  std::mt19937 random(seed);
  Texts variants;
  for (std::size_t n = 0; n < count; ++n) {
    // An initializer_list has no subscript of its own, hence begin()[...]. The list must not be
    // empty, or the remainder would divide by zero. A list of one path gives count texts that all
    // compare equal.
    variants.push_back(MixCase(std::u16string(paths.begin()[random() % paths.size()]), random));
  }
  return variants;
}

Texts InTextCompareOrder(Texts texts) {
  // The order is that of TextCompare, the same function SortedWithin judges by. The test must be
  // strictly below zero: std::sort requires that equal texts are not reported as less than each
  // other. Texts that differ only in case may come out in either order.
  std::sort(texts.begin(), texts.end(), [](std::u16string_view x, std::u16string_view y) {
    return platform::TextCompare(x, y) < 0;
  });
  return texts;
}

Texts Reversed(Texts texts) {
  std::reverse(texts.begin(), texts.end());
  return texts;
}

// after(lo..hi) holds the indices of before(lo..hi), each exactly once, and their texts never
// descend; every position outside lo..hi is as it was.
::testing::AssertionResult SortedWithin(const Texts& texts, const Order& before, const Order& after,
                                        std::int32_t lo, std::int32_t hi) {
  // The sizes are compared first because the loops below read both indexes at the same positions.
  if (after.size() != before.size()) {
    return ::testing::AssertionFailure() << "the index has " << after.size() << " entries";
  }
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(after.size()); ++k) {
    if ((k < lo || k > hi) && after[k] != before[k]) {
      return ::testing::AssertionFailure() << "position " << k << " outside the range changed";
    }
  }
  // hi is inclusive, hence the + 1; a range of 0 to -1 gives two empty copies. Sorting both copies
  // and comparing them shows a lost or repeated index, which the check for descending texts alone
  // would miss: an index filled with one repeated entry never descends.
  Order expectedIndices(before.begin() + lo, before.begin() + hi + 1);
  Order actualIndices(after.begin() + lo, after.begin() + hi + 1);
  std::sort(expectedIndices.begin(), expectedIndices.end());
  std::sort(actualIndices.begin(), actualIndices.end());
  if (actualIndices != expectedIndices) {
    return ::testing::AssertionFailure() << "the range lost, repeated or gained an index";
  }
  // Each position is compared with the next, so the last pair is hi - 1 and hi, and nothing beyond
  // the range is read. Equal neighbours are accepted in either order.
  for (std::int32_t k = lo; k < hi; ++k) {
    if (platform::TextCompare(texts[after[k]], texts[after[k + 1]]) > 0) {
      return ::testing::AssertionFailure() << "positions " << k << " and " << k + 1 << " descend";
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SortedWhole(const Texts& texts, const Order& order) {
  // The starting index is taken to be the identity, so this suits only a sort that began from
  // Identity(texts.size()). A sort begun from another order needs SortedWithin with its own copy.
  return SortedWithin(texts, Identity(texts.size()), order, 0, LastIndex(texts));
}

struct TinyRange {
  const char* name;
  std::size_t textCount;
  std::int32_t lo;
  std::int32_t hi;
};

// An empty range has hi one below lo, at the start of an index (0, -1) as well as inside one (3,
// 2).
constexpr TinyRange kTinyRanges[] = {
    {"empty index", 0, 0, -1},
    {"one-entry index", 1, 0, 0},
    {"empty range inside an index", 5, 3, 2},
    {"one-entry range inside an index", 5, 3, 3},
};

TEST(QuickSortIndexTest, EmptyAndOneEntryRangesLeaveTheIndexUntouched) {
  // The texts descend when case is ignored, so sorting more than the given range would move
  // entries and show up against the identity.
  const Texts descending = {u"\\Windows\\win.ini", u"\\Users\\Public", u"\\pagefile.sys",
                            u"\\Boot\\BCD", u"\\autoexec.bat"};
  for (const auto& row : kTinyRanges) {
    SCOPED_TRACE(row.name);
    const Texts texts(descending.begin(), descending.begin() + row.textCount);
    Order order = Identity(texts.size());
    QuickSortIndex(texts, order, row.lo, row.hi);
    EXPECT_EQ(order, Identity(texts.size()));
  }
}

TEST(QuickSortIndexTest, SortsRangesAroundTheInsertionSortCutoff) {
  for (const std::size_t count :
       {std::size_t{2}, std::size_t{16}, std::size_t{17}, std::size_t{kNintherMinEntries}}) {
    SCOPED_TRACE(count);
    // Starting in descending order gives the sort work to do wherever the drawn texts differ. Only
    // five distinct paths are on offer, so the counts from 16 up are certain to contain texts that
    // compare equal.
    const Texts texts = Reversed(InTextCompareOrder(CaseVariants(
        {u"\\Music\\Album\\track01.mp3", u"\\Music\\Album\\Track02.mp3", u"\\music\\cover.jpg",
         u"\\Photos\\2019\\IMG_0001.JPG", u"\\photos\\2019\\img_0002.jpg"},
        count, 7)));
    Order order = Identity(texts.size());
    QuickSortIndex(texts, order, 0, LastIndex(texts));
    EXPECT_TRUE(SortedWhole(texts, order));
  }
}

// The insertion sort keeps equal texts in the order it finds them; a partition step would reorder
// these.
TEST(QuickSortIndexTest, SixteenEntriesGoToTheInsertionSortAlone) {
  // Four paths spread over more entries than that must repeat, so there are equal texts whose
  // relative order can tell the two sorts apart.
  const Texts texts = CaseVariants({u"\\Docs\\Readme.txt", u"\\Docs\\Setup.ini",
                                    u"\\Docs\\Archive\\old.zip", u"\\Docs\\Notes.txt"},
                                   kInsertionSortMaxEntries, 11);
  Order byQuickSort = Identity(texts.size());
  QuickSortIndex(texts, byQuickSort, 0, LastIndex(texts));
  Order byInsertionSort = Identity(texts.size());
  InsertionSortIndex(texts, byInsertionSort, 0, LastIndex(texts));
  EXPECT_TRUE(SortedWhole(texts, byInsertionSort));
  // The indices themselves are compared. Two orders that swap equal texts would both pass
  // SortedWhole, but they differ here.
  EXPECT_EQ(byQuickSort, byInsertionSort);
}

struct LongIndex {
  const char* name;
  Texts (*makeTexts)();
};

// Ordered, reversed and heavily repeated inputs are the classic cases where a poor pivot or a
// lopsided partition drives quicksort towards quadratic time and deep recursion. Each list is
// built by its function when its row runs.
const LongIndex kLongIndexes[] = {
    {"in order", [] { return InTextCompareOrder(RandomPaths(kLongIndexEntries, 1)); }},
    {"in reverse order",
     [] { return Reversed(InTextCompareOrder(RandomPaths(kLongIndexEntries, 2))); }},
    {"all equal",
     [] { return CaseVariants({u"\\Users\\Public\\Desktop.ini"}, kLongIndexEntries, 3); }},
    {"few distinct",
     [] {
       return CaseVariants({u"\\Windows\\System32\\kernel32.dll", u"\\Windows\\win.ini",
                            u"\\Users\\Public\\Music\\Track01.mp3", u"\\Boot\\BCD"},
                           kLongIndexEntries, 4);
     }},
    {"random", [] { return RandomPaths(kLongIndexEntries, 5); }},
};

TEST(QuickSortIndexTest, SortsLongIndexesOfEveryShape) {
  for (const auto& row : kLongIndexes) {
    SCOPED_TRACE(row.name);
    const Texts texts = row.makeTexts();
    Order order = Identity(texts.size());
    QuickSortIndex(texts, order, 0, LastIndex(texts));
    EXPECT_TRUE(SortedWhole(texts, order));
  }
}

TEST(QuickSortIndexTest, SortsOnlyTheGivenRange) {
  const Texts texts = RandomPaths(3000, 6);
  Order before = Identity(texts.size());
  // The index starts reversed, so a position and the entry it holds differ: position 700 holds
  // 2299 and position 2300 holds 699. A sort that mixed up the two would leave the wrong indices
  // in the range.
  std::reverse(before.begin(), before.end());
  Order order = before;
  QuickSortIndex(texts, order, 700, 2300);
  EXPECT_TRUE(SortedWithin(texts, before, order, 700, 2300));
}

// Under code-unit order each pair would be split: "\Docs\..." before "\docs\...".
TEST(QuickSortIndexTest, PathsDifferingOnlyInLetterCaseEndUpNextToEachOther) {
  const std::u16string_view pairs[][2] = {
      {u"\\Docs\\Readme.txt", u"\\docs\\readme.TXT"},
      {u"\\Music\\Album\\Track01.mp3", u"\\MUSIC\\album\\track01.MP3"},
      {u"\\setup.exe", u"\\Setup.EXE"},
  };
  const std::u16string_view neighbours[] = {
      u"\\Docs\\Setup.ini",           u"\\docs\\notes.txt", u"\\Music\\Album\\cover.jpg",
      u"\\music\\Album\\track02.mp3", u"\\Readme.txt",      u"\\system.ini"};
  // None of the folder names and extensions drawn here can form a text equal to one of the pairs,
  // nor do the neighbours match one. Each pair is therefore the whole of its group of equal texts
  // and must end up side by side.
  Texts texts = RandomPaths(60, 8);
  texts.insert(texts.end(), std::begin(neighbours), std::end(neighbours));
  for (const auto& pair : pairs) {
    ASSERT_EQ(platform::TextCompare(pair[0], pair[1]), 0);
    texts.emplace_back(pair[0]);
    texts.emplace_back(pair[1]);
  }
  std::shuffle(texts.begin(), texts.end(), std::mt19937(9));
  Order order = Identity(texts.size());
  QuickSortIndex(texts, order, 0, LastIndex(texts));
  ASSERT_TRUE(SortedWhole(texts, order));
  const auto positionOf = [&](std::u16string_view text) {
    // The search is by exact spelling, so the two halves of a pair lead to different entries. The
    // first find gives the entry's number in texts, the second the position where the sorted order
    // lists it.
    const auto index = std::find(texts.begin(), texts.end(), text) - texts.begin();
    return std::find(order.begin(), order.end(), index) - order.begin();
  };
  for (const auto& pair : pairs) {
    // A distance of 1 either way will do, since the sort need not keep equal texts in their
    // original order.
    EXPECT_EQ(std::abs(positionOf(pair[0]) - positionOf(pair[1])), 1);
  }
}

struct Triple {
  std::u16string_view x, y, z;
  std::u16string_view median;
};

// Every ordering of three texts whose code-unit order differs from their case-insensitive
// order, and ties.
constexpr Triple kTriples[] = {
    {u"\\alpha", u"\\BETA", u"\\Gamma", u"\\beta"}, {u"\\alpha", u"\\Gamma", u"\\BETA", u"\\beta"},
    {u"\\BETA", u"\\alpha", u"\\Gamma", u"\\beta"}, {u"\\BETA", u"\\Gamma", u"\\alpha", u"\\beta"},
    {u"\\Gamma", u"\\alpha", u"\\BETA", u"\\beta"}, {u"\\Gamma", u"\\BETA", u"\\alpha", u"\\beta"},
    {u"\\Beta", u"\\beta", u"\\alpha", u"\\beta"},  {u"\\Gamma", u"\\beta", u"\\BETA", u"\\beta"},
    {u"\\beta", u"\\Beta", u"\\BETA", u"\\beta"},
};

TEST(MedianOfThreeTest, ReturnsThePositionOfTheMiddleText) {
  for (const auto& row : kTriples) {
    SCOPED_TRACE(::testing::Message() << "row " << (&row - kTriples));
    // The texts are stored as z, x, y, and the order {1, 2, 0} makes positions 0, 1, 2 read x, y,
    // z. For the first row the answer is position 1, which leads to entry 2, "\BETA". Returning
    // the entry number, or reading texts without the order, would give another text.
    const Texts texts = {std::u16string(row.z), std::u16string(row.x), std::u16string(row.y)};
    const Order order = {1, 2, 0};
    const std::int32_t median = MedianOfThree(texts, order, 0, 1, 2);
    ASSERT_GE(median, 0);
    ASSERT_LE(median, 2);
    // The text is checked and not the position, because ties allow several answers: for "\Beta",
    // "\beta", "\alpha" both position 0 and position 1 are right.
    EXPECT_EQ(platform::TextCompare(texts[order[median]], row.median), 0)
        << "chose position " << median;
  }
}

struct PivotCase {
  std::int32_t count;
  std::u16string_view pivot;
};

// The first, middle and last texts alone suggest "\beta"; the nine samples are mostly "\zeta".
constexpr PivotCase kPivotCases[] = {
    {40, u"\\beta.txt"},
    {41, u"\\zeta.txt"},
};

TEST(ChoosePivotTest, TakesNineSamplesFromLongRanges) {
  for (const auto& row : kPivotCases) {
    SCOPED_TRACE(row.count);
    Texts texts(row.count, u"\\Zeta.TXT");
    texts.front() = u"\\alpha.txt";
    // For 40 entries this is position 20, not 19 as (0 + 39) / 2 would give. A pivot choice that
    // looked at 19 would see alpha, zeta and gamma, and answer "\Gamma.TXT" instead of the
    // expected beta. For 41 entries both ways of halving give 20.
    texts[row.count / 2] = u"\\BETA.txt";
    texts.back() = u"\\Gamma.TXT";
    const Order order = Identity(texts.size());
    const std::int32_t pivotPos = ChoosePivot(texts, order, 0, LastIndex(texts));
    ASSERT_GE(pivotPos, 0);
    ASSERT_LE(pivotPos, LastIndex(texts));
    // The order is the identity, so a position can be used directly as an entry number. At 41
    // entries no more than three of nine distinct samples can differ from zeta.
    EXPECT_EQ(platform::TextCompare(texts[pivotPos], row.pivot), 0) << "position " << pivotPos;
  }
}

}  // namespace
}  // namespace quillmere::modSortStringPtr
