// The attribute key: its text form and when two keys count as the same.
#include "catalogue/AttributeKey.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(AttributeKeyTest, TextIsMonthFirstWithoutLeadingZeros) {
  const platform::SystemTime created{2006, 3, 6, 4, 9, 5, 7, 999};
  const platform::SystemTime written{2026, 12, 2, 22, 23, 59, 0, 0};
  const AttributeKey key{4294967296u, PackTime(created), PackTime(written), false};
  EXPECT_EQ(AttributeString(key), u"4294967296\t3/4/2006 9:5:7\t12/22/2026 23:59:0");
}

TEST(AttributeKeyTest, MillisecondsAndWeekdayDoNotCount) {
  const platform::SystemTime t1{2006, 3, 6, 4, 9, 5, 7, 1};
  const platform::SystemTime t2{2006, 3, 0, 4, 9, 5, 7, 998};
  EXPECT_EQ(PackTime(t1), PackTime(t2));
}

TEST(AttributeKeyTest, KeysAreTheSameOnlyWhenEveryValueWasReadAndIsEqual) {
  const AttributeKey key{10, 20, 30, false};
  struct Row {
    AttributeKey other;
    bool same;
  };
  const Row rows[] = {
      {{10, 20, 30, false}, true},  {{11, 20, 30, false}, false}, {{10, 21, 30, false}, false},
      {{10, 20, 31, false}, false}, {{10, 20, 30, true}, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SameAttributes(key, row.other), row.same);
    EXPECT_EQ(SameAttributes(row.other, key), row.same);
  }
  const AttributeKey unread{0, 0, 0, true};
  EXPECT_FALSE(SameAttributes(unread, unread));
}

}  // namespace
}  // namespace quillmere
