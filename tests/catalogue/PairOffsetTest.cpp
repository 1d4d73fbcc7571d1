// The walk makes times local with the offset its pair read when it started, not with one read
// again per time; an offset that could not be read is reported for each time of each file.
#include <chrono>
#include <filesystem>

#include "CatalogueFixture.h"
#include "output/Formats.h"
#include "platform/SystemError.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

using PairOffsetTest = test::CatalogueFixture;

TEST_F(PairOffsetTest, TimesBecomeLocalWithThePairsOffset) {
  // 4 March 2006 09:05:07 at 3 hours 17 minutes east of UTC, an offset of no real zone.
  const auto utc = sys_days(2006y / March / 4) + 5h + 48min + 7s;
  fs::last_write_time(drive.Write("dated.txt", ""), fs::file_time_type::clock::from_sys(utc));
  bench.scratch.OffsetFromUtc = {(3h + 17min) / 1s * platform::kTicksPerSecond, 0};
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  const std::u16string key = AttributeString(catalogue.Attributes()[0]);
  EXPECT_EQ(key.substr(key.rfind(u'\t') + 1), u"3/4/2006 9:5:7");
  EXPECT_TRUE(bench.StatusLines().empty());
}

TEST_F(PairOffsetTest, UnknownOffsetIsReportedForBothTimesAndTheFileNeverMatches) {
  drive.Write("kept.txt", "x");
  bench.scratch.OffsetFromUtc = {0, platform::kInvalidNameError};
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  EXPECT_TRUE(catalogue.Attributes()[0].Unread);
  const std::u16string path = Root() + u"kept.txt";
  const std::u16string error =
      u"\tError Message(" + DecimalText(platform::kInvalidNameError) + u"): ";
  ASSERT_EQ(bench.StatusLines().size(), 4u);
  for (int line : {0, 2}) {
    EXPECT_EQ(bench.StatusLines()[line], path);
    EXPECT_EQ(bench.StatusLines()[line + 1].substr(0, error.size()), error);
  }
}

}  // namespace
}  // namespace quillmere
