// One pair compared end to end: the offset from UTC it converts its times with.
#include <chrono>

#include "PairFixture.h"
#include "platform/SystemError.h"

namespace quillmere {
namespace {

using namespace std::chrono;
using ComparePairTest = test::PairFixture;

TEST_F(ComparePairTest, PairReadsTheOffsetAfreshWhenItStarts) {
  WriteTwins("summer.txt", sys_days(2025y / July / 1) + 12h);
  WriteTwins("winter.txt", sys_days(2025y / January / 1) + 12h);
  // Left over from before: an offset that could not be read.
  bench.scratch.OffsetFromUtc = {0, platform::kInvalidNameError};
  const PairResult result = Compare();
  ASSERT_EQ(result.Outcome, PairOutcome::Compared);
  EXPECT_EQ(result.Counts.IdenticalCount, 2);
  EXPECT_EQ(result.Counts.DifferentCount, 0);
  EXPECT_EQ(bench.scratch.OffsetFromUtc.Error, 0);
}

}  // namespace
}  // namespace quillmere
