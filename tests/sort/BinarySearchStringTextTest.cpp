// Lookup by halving: keys in another letter case are found, keys below, above and between the
// entries are not, and an empty index holds nothing.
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

TEST(BinarySearchIndexTest, FindsAnEntryGivenInAnotherLetterCase) {
  for (const auto& row : kHits) {
    SCOPED_TRACE(row.position);
    EXPECT_EQ(BinarySearchIndex(kRootTexts, kRootOrder, row.key, kRootLastIndex), row.position);
  }
}

struct Miss {
  const char* name;
  std::u16string_view key;
};

constexpr Miss kMisses[] = {
    {"below every entry", u"\\Apps\\tool.exe"},
    {"above every entry", u"\\Zip\\archive.zip"},
    {"between the first two entries", u"\\Data\\photo.jpg"},
    {"between two middle entries", u"\\Recovery\\ReAgent.xml"},
    {"a folder holding an entry", u"\\Users\\Public"},
    {"an entry's path and more", u"\\Boot\\BCD.LOG"},
};

TEST(BinarySearchIndexTest, ReturnsMinusOneForKeysNotInTheIndex) {
  for (const auto& row : kMisses) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BinarySearchIndex(kRootTexts, kRootOrder, row.key, kRootLastIndex), -1);
  }
}

TEST(BinarySearchIndexTest, AnEmptyIndexHoldsNothing) {
  EXPECT_EQ(BinarySearchIndex(Texts{}, Order{}, u"\\Boot\\BCD", -1), -1);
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

// Every position of a long index is reached, and no key between two entries is taken for one.
TEST(BinarySearchIndexTest, FindsEveryEntryOfALongIndexAndNothingBetween) {
  constexpr int kEntries = 1000;
  Texts texts;  // stored descending, listed ascending by the index
  Order order;
  for (int n = 0; n < kEntries; ++n) {
    texts.push_back(NumberedPath(kEntries - 1 - n));
    order.push_back(kEntries - 1 - n);
  }
  for (int n = 0; n < kEntries; ++n) {
    SCOPED_TRACE(n);
    const std::u16string entry = texts[order[n]];
    EXPECT_EQ(BinarySearchIndex(texts, order, SwapCase(entry), kEntries - 1), n);
    EXPECT_EQ(BinarySearchIndex(texts, order, entry + u".bak", kEntries - 1), -1);
  }
}

}  // namespace
}  // namespace quillmere::modBinarySearchStringText
