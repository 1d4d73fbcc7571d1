// A report that another run holds open is refused, and left exactly as that run wrote it.
#include <chrono>

#include "PairFixture.h"
#include "platform/TextFile.h"

namespace quillmere {
namespace {

using ReportRefusalTest = test::PairFixture;

TEST_F(ReportRefusalTest, ReportHeldByAnotherRunIsNeitherEmptiedNorWritten) {
  WriteTwins("same.txt", std::chrono::sys_days(std::chrono::year(2025) / 3 / 1));
  platform::OwnedFile other =
      platform::OpenForWriting(u"Attributes-A-B.txt", platform::OpenMode::CreateAlways);
  ASSERT_TRUE(other.IsOpen());
  ASSERT_TRUE(platform::WriteBytes(other.Get(), "the other run's report", 22));

  EXPECT_EQ(Compare().Outcome, PairOutcome::ReportNotCreated);
  other.Close();
  ASSERT_EQ(bench.view.Messages.size(), 1u);
  EXPECT_EQ(bench.view.Messages[0].Prompt, u"Could not create \r\n\r\nAttributes-A-B.txt");
  EXPECT_TRUE(bench.StatusLines().empty());
  EXPECT_EQ(test::ReadBytes(work.Path() / "Attributes-A-B.txt"), "the other run's report");

  // Once the other run is done, the report is this pair's again.
  bench.view.Messages.clear();
  EXPECT_EQ(Compare().Outcome, PairOutcome::Compared);
  EXPECT_TRUE(bench.view.Messages.empty());
  EXPECT_EQ(test::ReadBytes(work.Path() / "Attributes-A-B.txt").substr(0, 2), "\xFF\xFE");
}

}  // namespace
}  // namespace quillmere
