// The five refusals of a pair, and a usable pair.
#include "compare/ValidatePair.h"

#include <gtest/gtest.h>

#include "support/DriveScope.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere {
namespace {

class ValidatePairTest : public ::testing::Test {
 protected:
  test::TempFolder first, second;
  test::DriveScope drives{{u'P', first.Text()}, {u'Q', second.Text()}};
};

TEST_F(ValidatePairTest, RefusalsNameTheProblemExactly) {
  // Y is never mapped and names no drive in the tests' Wine prefix either.
  struct Row {
    std::u16string first, second, message;
  };
  const Row rows[] = {
      {u" ", u" ", u"First drive letter was not specified, second drive letter was  ."},
      {u" ", u"Q", u"First drive letter was not specified, second drive letter was Q."},
      {u"P", u" ", u"Second drive letter was not specified, first drive letter was P."},
      {u"P", u"P", u"Specify two different drives."},
      {u"Y", u"Q", u"Y: Could not access media."},
      {u"P", u"Y", u"Y: Could not access media."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.message));
    test::TestBench bench;
    EXPECT_TRUE(ValidatePair(row.first, row.second, bench.toolkit));
    ASSERT_EQ(bench.messages.size(), 1u);
    EXPECT_EQ(bench.messages[0].Prompt, row.message);
    EXPECT_EQ(bench.messages[0].Icon, platform::MessageIcon::None);
    EXPECT_EQ(bench.messages[0].Title, u"Orwend's Quillmere");
  }
}

TEST_F(ValidatePairTest, TwoAccessibleDrivesPassSilently) {
  test::TestBench bench;
  EXPECT_FALSE(ValidatePair(u"P", u"Q", bench.toolkit));
  EXPECT_TRUE(bench.messages.empty());
}

}  // namespace
}  // namespace quillmere
