// The attribute key: its text form and when two keys count as the same.
#include "catalogue/AttributeKey.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Checks how an attribute key is written as text and when two keys are equal. Times start as
// SystemTime values (year, month, weekday, day, hour, minute, second, milliseconds) and pass
// through PackTime before a key holds them. AttributeString then joins size, creation time and
// last write time with tabs, while SameAttributes compares two keys value by value.
TEST(AttributeKeyTest, TextIsMonthFirstWithoutLeadingZeros) {
  const platform::SystemTime created{2006, 3, 6, 4, 9, 5, 7, 999};
  const platform::SystemTime written{2026, 12, 2, 22, 23, 59, 0, 0};
  // The size is 2^32, one more than 32 bits can hold, so a size cut to 32 bits would print as 0.
  const AttributeKey key{4294967296u, PackTime(created), PackTime(written), false};
  EXPECT_EQ(AttributeString(key), u"4294967296\t3/4/2006 9:5:7\t12/22/2026 23:59:0");
}

TEST(AttributeKeyTest, TextHoldsTheYearInFull) {
  struct Row {
    platform::SystemTime time;
    const char16_t* text;
  };
  // The years go past what 16 bits hold: 165536 cut to its low 16 bits would read 34464. The last
  // two rows are the first and last moments that a signed 64-bit count of seconds from 1970 can
  // reach.
  const Row rows[] = {
      {{1601, 1, 1, 1, 0, 0, 0, 0}, u"1/1/1601 0:0:0"},
      {{2006, 3, 6, 4, 9, 5, 7, 0}, u"3/4/2006 9:5:7"},
      {{30827, 12, 5, 31, 23, 59, 59, 999}, u"12/31/30827 23:59:59"},
      {{1000, 6, 0, 1, 12, 0, 0, 0}, u"6/1/1000 12:0:0"},
      {{40000, 6, 4, 1, 12, 0, 0, 0}, u"6/1/40000 12:0:0"},
      {{165536, 2, 0, 29, 1, 2, 3, 0}, u"2/29/165536 1:2:3"},
      {{0, 2, 2, 29, 0, 0, 0, 0}, u"2/29/0 0:0:0"},
      {{-292277022657, 1, 0, 27, 8, 29, 52, 0}, u"1/27/-292277022657 8:29:52"},
      {{292277026596, 12, 0, 4, 15, 30, 7, 0}, u"12/4/292277026596 15:30:7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.time.Year);
    const AttributeKey key{0, PackTime(row.time), PackTime(row.time), false};
    EXPECT_EQ(AttributeString(key), u"0\t" + std::u16string(row.text) + u'\t' + row.text);
  }
}

TEST(AttributeKeyTest, MillisecondsAndWeekdayDoNotCount) {
  const platform::SystemTime t1{2006, 3, 6, 4, 9, 5, 7, 1};
  const platform::SystemTime t2{2006, 3, 0, 4, 9, 5, 7, 998};
  EXPECT_EQ(PackTime(t1), PackTime(t2));
}

TEST(AttributeKeyTest, YearsThatShareTheirLow16BitsStillDiffer) {
  const platform::SystemTime t1{100'000, 6, 0, 1, 12, 0, 0, 0};
  platform::SystemTime t2 = t1;
  // 100000 and 165536 both leave 34464 in their low 16 bits, and all other fields are equal, so
  // only the higher bits of the year tell the two apart.
  t2.Year += 65'536;
  EXPECT_FALSE(PackTime(t1) == PackTime(t2));
}

TEST(AttributeKeyTest, KeysAreTheSameOnlyWhenEveryValueWasReadAndIsEqual) {
  const AttributeKey key{10, {1000, 20}, {40000, 30}, false};
  struct Row {
    AttributeKey other;
    bool same;
  };
  // After the equal row, each row changes one value, so a comparison that skipped either part of a
  // time, the size or the unread flag would fail in just that row.
  const Row rows[] = {
      {{10, {1000, 20}, {40000, 30}, false}, true},  {{11, {1000, 20}, {40000, 30}, false}, false},
      {{10, {1000, 21}, {40000, 30}, false}, false}, {{10, {1500, 20}, {40000, 30}, false}, false},
      {{10, {1000, 20}, {40000, 31}, false}, false}, {{10, {1000, 20}, {50000, 30}, false}, false},
      {{10, {1000, 20}, {40000, 30}, true}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    EXPECT_EQ(SameAttributes(key, row.other), row.same);
    EXPECT_EQ(SameAttributes(row.other, key), row.same);
  }
  // An unread key does not even equal itself, so equality here is not reflexive and two files that
  // could not be read never count as a match.
  const AttributeKey unread{0, {}, {}, true};
  EXPECT_FALSE(SameAttributes(unread, unread));
}

}  // namespace
}  // namespace quillmere
