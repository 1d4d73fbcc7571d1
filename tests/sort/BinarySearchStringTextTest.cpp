// Lookup from a starting position: keys in another letter case are found where they stand,
// keys below, above and between the entries lead to where they would stand, an empty index
// holds nothing, and keys taken in order, each search starting at the last answer, reach
// every entry.
#include "sort/BinarySearchStringText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::modBinarySearchStringText {
namespace {

using Texts = std::vector<std::u16string>;
using Order = std::vector<std::int32_t>;

// A drive's root entries, stored out of order; the index lists them ascending. Under code-unit
// order "\Program Files" would come before "\pagefile.sys".
const Texts kRootTexts = {u"\\Windows\\System32\\Kernel32.dll", u"\\Boot\\BCD",
                          u"\\Program Files\\App\\app.exe", u"\\Users\\Public\\desktop.ini",
                          u"\\pagefile.sys"};
const Order kRootOrder = {1, 4, 2, 3, 0};
constexpr std::int32_t kRootLastIndex = 4;

struct Hit {
  std::u16string_view key;
  std::int32_t position;
};

constexpr Hit kHits[] = {
    {u"\\BOOT\\bcd", 0},
    {u"\\PAGEFILE.SYS", 1},
    {u"\\program files\\APP\\APP.EXE", 2},
    {u"\\users\\public\\DESKTOP.INI", 3},
    {u"\\WINDOWS\\system32\\kernel32.DLL", 4},
};

TEST(LowerBoundFromTest, FindsAnEntryGivenInAnotherLetterCase) {
  for (const auto& row : kHits) {
    SCOPED_TRACE(row.position);
    for (std::int32_t from = 0; from <= row.position; ++from) {
      EXPECT_EQ(LowerBoundFrom(kRootTexts, kRootOrder, row.key, from, kRootLastIndex),
                row.position);
    }
    // Started beyond it, the search does not look back.
    EXPECT_EQ(LowerBoundFrom(kRootTexts, kRootOrder, row.key, row.position + 1, kRootLastIndex),
              row.position + 1);
  }
}

struct Miss {
  const char* name;
  std::u16string_view key;
  std::int32_t position;  // where it would stand
};

constexpr Miss kMisses[] = {
    {"below every entry", u"\\Apps\\tool.exe", 0},
    {"above every entry", u"\\Zip\\archive.zip", 5},
    {"between the first two entries", u"\\Data\\photo.jpg", 1},
    {"between two middle entries", u"\\Recovery\\ReAgent.xml", 3},
    {"a folder holding an entry", u"\\Users\\Public", 3},
    {"an entry's path and more", u"\\Boot\\BCD.LOG", 1},
};

TEST(LowerBoundFromTest, KeysNotInTheIndexLeadToWhereTheyWouldStand) {
  for (const auto& row : kMisses) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LowerBoundFrom(kRootTexts, kRootOrder, row.key, 0, kRootLastIndex), row.position);
  }
}

TEST(LowerBoundFromTest, AnEmptyIndexHoldsNothing) {
  EXPECT_EQ(LowerBoundFrom(Texts{}, Order{}, u"\\Boot\\BCD", 0, -1), 0);
}

std::u16string SwapCase(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    } else if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c - u'A' + u'a');
    }
  }
  return text;
}

// "\Dir0000\File.txt", "\dir0001\file.TXT", ...: ascending by number, letter case alternating.
std::u16string NumberedPath(int number) {
  std::string digits = std::to_string(number);
  digits.insert(0, 4 - digits.size(), '0');
  const std::u16string path =
      u"\\Dir" + std::u16string(digits.begin(), digits.end()) + u"\\File.txt";
  return number % 2 == 0 ? path : SwapCase(path);
}

// Keys in ascending order, each search starting at the last answer, as a merge of two sorted
// drives takes them: every position of a long index is reached, and a key between two entries
// leads to the next one.
TEST(LowerBoundFromTest, KeysInOrderReachEveryEntryOfALongIndex) {
  constexpr int kEntries = 1000;
  Texts texts;  // stored descending, listed ascending by the index
  Order order;
  for (int n = 0; n < kEntries; ++n) {
    texts.push_back(NumberedPath(kEntries - 1 - n));
    order.push_back(kEntries - 1 - n);
  }
  for (const int stride : {1, 3, 250}) {
    SCOPED_TRACE(stride);
    std::int32_t from = 0;
    for (int n = 0; n < kEntries; n += stride) {
      SCOPED_TRACE(n);
      const std::u16string entry = texts[order[n]];
      from = LowerBoundFrom(texts, order, SwapCase(entry), from, kEntries - 1);
      EXPECT_EQ(from, n);
      EXPECT_EQ(LowerBoundFrom(texts, order, entry + u".bak", from, kEntries - 1), n + 1);
    }
  }
}

}  // namespace
}  // namespace quillmere::modBinarySearchStringText
