// A drive's catalogue built and sorted, with its four timed messages.
#include "catalogue/BuildSortedFileList.h"

#include <filesystem>
#include <set>

#include "CatalogueFixture.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Locale.h"
#include "support/CataloguePaths.h"

namespace quillmere {
namespace {

using BuildSortedFileListTest = test::CatalogueFixture;

TEST_F(BuildSortedFileListTest, EmptyDriveGivesTheFourMessagesAndEmptyArrays) {
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  // The last index is one less than the number of files, so a loop up to it does nothing for an
  // empty drive.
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
  // The time stamp was cut off for the comparison above, so it is checked here by itself; its text
  // is 19 characters long.
  EXPECT_EQ(bench.StatusLines()[0].substr(0, 19), u"4 Mar 2006 09:05:07");
}

TEST_F(BuildSortedFileListTest, OrderListsEveryPathOnceInAscendingOrder) {
  for (const char* name : {"b.txt", "A.txt", "c/Z.txt", "c/y.txt", "B2.txt", "a/x.txt"}) {
    drive.Write(name, "");
  }
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 5);
  // A set drops repeats, so six members mean that six different files are listed and none stands
  // in for another.
  EXPECT_EQ(std::set<std::int32_t>(catalogue.Order.begin(), catalogue.Order.end()).size(), 6u);
  // Neighbours are compared, five pairs for six files. Paths that compare equal may stand in
  // either order, hence the test for not above zero.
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
  // Each yield overwrites the flag, so it ends with what the last yield saw; without a yield it
  // would stay false and the test would fail.
  bench.view.OnYield = [&] { shownDuringWalk = bench.view.CounterVisible; };
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  EXPECT_TRUE(shownDuringWalk);
  EXPECT_FALSE(bench.view.CounterVisible);
  // Hiding the counter leaves its last count in place.
  EXPECT_EQ(bench.view.FileCount, 1);
}

// The window has its turn before the walk's first file, however fast the threads list, and
// nothing is said of a walk stopped when it closed.
TEST_F(BuildSortedFileListTest, StopsWhenTheWindowCloses) {
  drive.Write("a.txt", "");
  drive.Write("sub/c.txt", "");
  bench.view.OnYield = [this] { bench.closing = true; };
  EXPECT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Cancelled);
  // Only the opening message is there: a cancelled walk reports no finish and no sort is
  // announced.
  ASSERT_EQ(bench.StatusLines().size(), 1u);
  EXPECT_EQ(test::WithoutTimestamp(bench.StatusLines()[0]),
            u": Building list of files on drive Q.");
}

TEST_F(BuildSortedFileListTest, ACatalogueBuiltAgainHoldsOnlyTheNewListing) {
  drive.Write("old.txt", "");
  drive.Write("kept.txt", "");
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 1);
  // A mark left from a comparison, which the second build must not carry over.
  catalogue.MatchState[0] = Identical;
  std::filesystem::remove(drive.Path() / "old.txt");
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  ASSERT_EQ(catalogue.LastIndex(), 0);
  EXPECT_EQ(catalogue.RelativePath(0), Relative(u"/kept.txt"));
  EXPECT_EQ(catalogue.Attributes().size(), 1u);
  // Positions are numbered afresh from 0, whichever place the kept file had in the first listing.
  EXPECT_EQ(catalogue.Order, std::vector<std::int32_t>{0});
  EXPECT_EQ(catalogue.MatchState, std::vector<std::int32_t>{Unvisited});
}

// The catalogue's thread places files in the folder tree as the walk's threads list them: the
// order it finds is the one a sort of the finished catalogue finds, for folders of names alike
// but for accents, case or punctuation, with enough files that the sort's threads share them.
TEST_F(BuildSortedFileListTest, ATreeTakenAsItIsListedSortsAsTheFinishedCatalogue) {
  const std::u16string_view names[] = {
      u"e",  u"\u00E9", u"E",  u"e\u0301", u"resume", u"r\u00E9sum\u00E9", u"a-b", u"a b",
      u"ab", u"\u00E6", u"ae", u"ss",      u"\u00DF"};
  // The three folder levels are the digits of k in base 13, which gives 2197 folders. Files in one
  // folder lie 2197 apart and share their name's text, as 2197 is a multiple of 13, but k % 7
  // differs among the five or six of them, so all 12000 paths are distinct. For k = 15 the folders
  // are names 2, 1 and 0, and the file is name 1 followed by 1.
  for (std::size_t k = 0; k < 12000; ++k) {
    std::u16string path;
    for (std::size_t level = 0, pick = k; level < 3; ++level, pick /= std::size(names)) {
      path.append(names[pick % std::size(names)]).push_back(u'/');
    }
    path.append(names[(k * 7) % std::size(names)]);
    for (const char digit : std::to_string(k % 7)) path.push_back(static_cast<char16_t>(digit));
    path.append(u".txt");
    drive.Write(std::filesystem::path(path), "");
  }
  RunOptions options;
  options.Threads = 8;
  bench.context.options = &options;
  ASSERT_EQ(test::BuildDrive(Root(), u"Q", catalogue, bench.context), WalkOutcome::Walked);
  // The bench belongs to the fixture and outlives the local options, so the pointer is taken back
  // before they go.
  bench.context.options = nullptr;
  // Makes sure the listing is large enough for the test to mean something: a file system that took
  // names alike but for case or accents as one would leave fewer files.
  ASSERT_GT(catalogue.LastIndex(), 4096 * 2);
  DriveCatalogue finished;
  for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) {
    // Paths go in by the same index k as in the built catalogue, so that the two orders can be
    // compared number by number.
    test::AddPath(finished, catalogue.Attributes()[k], catalogue.RelativePath(k));
  }
  PrepareIndex(finished);
  SortCatalogue(finished, 1);
  // Comparing indices rather than texts also requires that paths which compare equal come out in
  // the same order both ways.
  EXPECT_EQ(catalogue.Order, finished.Order);
}

}  // namespace
}  // namespace quillmere
