// Linux only: a zone that changes while a pair runs (TZ, or its rule taking effect) leaves its
// two drives comparable, since both are converted with the offset read when the pair started.
#include <chrono>

#include "PairFixture.h"
#include "support/TimeZone.h"

namespace quillmere {
namespace {

using namespace std::chrono;
using PairTimeZoneTest = test::PairFixture;

TEST_F(PairTimeZoneTest, ZoneChangedWhileDriveBIsListedLeavesTwinsIdentical) {
  WriteTwins("summer.txt", sys_days(2025y / July / 1) + 12h);
  WriteTwins("winter.txt", sys_days(2025y / January / 1) + 12h);
  WriteTwins("first.txt", sys_days(1970y / January / 1) + 0s);
  const test::TimeZone zone("Europe/Berlin");
  bool changed = false;
  bench.view.OnYield = [this, &changed] {
    const auto& lines = bench.StatusLines();
    if (!changed && !lines.empty() &&
        test::WithoutTimestamp(lines.back()) == u": Building list of files on drive B.") {
      test::TimeZone::Set("America/New_York");
      changed = true;
    }
  };
  const PairResult result = Compare();
  ASSERT_TRUE(changed);
  ASSERT_EQ(result.Outcome, PairOutcome::Compared);
  EXPECT_EQ(result.Counts.IdenticalCount, 3);
  EXPECT_EQ(result.Counts.DifferentCount, 0);
}

}  // namespace
}  // namespace quillmere
