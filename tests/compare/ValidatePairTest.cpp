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
  // A drive that cannot be accessed comes with the system's reason, for the runner to print.
  struct Row {
    std::u16string first, second, message;
    bool systemReason;
  };
  const Row rows[] = {
      {u" ", u" ", u"First drive letter was not specified, second drive letter was  .", false},
      {u" ", u"Q", u"First drive letter was not specified, second drive letter was Q.", false},
      {u"P", u" ", u"Second drive letter was not specified, first drive letter was P.", false},
      {u"P", u"P", u"Specify two different drives.", false},
      {u"Y", u"Q", u"Y: Could not access media.", true},
      {u"P", u"Y", u"Y: Could not access media.", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.message));
    test::TestBench bench;
    EXPECT_TRUE(ValidatePair(row.first, row.second, bench.view));
    ASSERT_EQ(bench.view.Messages.size(), 1u);
    EXPECT_EQ(bench.view.Messages[0].Prompt, row.message);
    EXPECT_EQ(bench.view.Messages[0].Icon, platform::MessageIcon::None);
    EXPECT_EQ(bench.view.Messages[0].Title, u"Orwend's Quillmere");
    EXPECT_EQ(bench.view.Messages[0].Error != 0, row.systemReason);
  }
}

TEST_F(ValidatePairTest, TwoAccessibleDrivesPassSilently) {
  test::TestBench bench;
  EXPECT_FALSE(ValidatePair(u"P", u"Q", bench.view));
  EXPECT_TRUE(bench.view.Messages.empty());
}

}  // namespace
}  // namespace quillmere
