// A drive's catalogue built and sorted, with its four timed messages.
#include "catalogue/BuildSortedFileList.h"

#include <filesystem>
#include <set>

#include "CatalogueFixture.h"
#include "platform/Locale.h"

namespace quillmere {
namespace {

using BuildSortedFileListTest = test::CatalogueFixture;

TEST_F(BuildSortedFileListTest, EmptyDriveGivesTheFourMessagesAndEmptyArrays) {
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  EXPECT_EQ(catalogue.LastIndex(), -1);
  EXPECT_TRUE(catalogue.Order.empty());
  EXPECT_TRUE(catalogue.MatchState.empty());
  std::vector<std::u16string> messages;
  for (const auto& line : bench.StatusLines()) messages.push_back(test::WithoutTimestamp(line));
  EXPECT_EQ(messages, (std::vector<std::u16string>{
                          u": Building list of files on drive Q.",
                          u": Finished building list of files on drive Q(0 milliseconds).",
                          u": Sorting list of files on drive Q.",
                          u": Finished sorting list of files on drive Q(0 milliseconds).",
                      }));
  EXPECT_EQ(bench.StatusLines()[0].substr(0, 19), u"4 Mar 2006 09:05:07");
}

TEST_F(BuildSortedFileListTest, OrderListsEveryPathOnceInAscendingOrder) {
  for (const char* name : {"b.txt", "A.txt", "c/Z.txt", "c/y.txt", "B2.txt", "a/x.txt"}) {
    drive.Write(name, "");
  }
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 5);
  EXPECT_EQ(std::set<std::int32_t>(catalogue.Order.begin(), catalogue.Order.end()).size(), 6u);
  for (std::int32_t k = 0; k + 1 <= catalogue.LastIndex(); ++k) {
    EXPECT_LE(platform::TextCompare(catalogue.RelativePath(catalogue.Order[k]),
                                    catalogue.RelativePath(catalogue.Order[k + 1])),
              0);
  }
  EXPECT_EQ(catalogue.MatchState, std::vector<std::int32_t>(6, Unvisited));
}

TEST_F(BuildSortedFileListTest, FileCounterIsShownOnlyDuringTheWalk) {
  drive.Write("a.txt", "");
  bool shownDuringWalk = false;
  bench.view.OnYield = [&] { shownDuringWalk = bench.view.CounterVisible; };
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  EXPECT_TRUE(shownDuringWalk);
  EXPECT_FALSE(bench.view.CounterVisible);
  EXPECT_EQ(bench.view.FileCount, 1);
}

// The window has its turn before the walk's first file, however fast the threads list, and
// nothing is said of a walk stopped when it closed.
TEST_F(BuildSortedFileListTest, StopsWhenTheWindowCloses) {
  drive.Write("a.txt", "");
  drive.Write("sub/c.txt", "");
  bench.view.OnYield = [this] { bench.closing = true; };
  EXPECT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Cancelled);
  ASSERT_EQ(bench.StatusLines().size(), 1u);
  EXPECT_EQ(test::WithoutTimestamp(bench.StatusLines()[0]),
            u": Building list of files on drive Q.");
}

TEST_F(BuildSortedFileListTest, ACatalogueBuiltAgainHoldsOnlyTheNewListing) {
  drive.Write("old.txt", "");
  drive.Write("kept.txt", "");
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 1);
  catalogue.MatchState[0] = Identical;
  std::filesystem::remove(drive.Path() / "old.txt");
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 0);
  EXPECT_EQ(catalogue.RelativePath(0), Relative(u"/kept.txt"));
  EXPECT_EQ(catalogue.Attributes().size(), 1u);
  EXPECT_EQ(catalogue.Order, std::vector<std::int32_t>{0});
  EXPECT_EQ(catalogue.MatchState, std::vector<std::int32_t>{Unvisited});
}

}  // namespace
}  // namespace quillmere
