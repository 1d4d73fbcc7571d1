// Work shared among a crew's threads: every piece done once, on a worker of the crew; the first
// failure thrown once all are done or left; a wait that gives the waiting thread its turns; and
// each worker comparing under an instance of the locale of its own.
#include "catalogue/WorkCrew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/Threads.h"

namespace quillmere {
namespace {

TEST(WorkCrewTest, DoesEveryPieceOnceOnAWorkerOfTheCrew) {
  struct Row {
    std::int32_t pieces;
    int threads;
  };
  for (const Row row : {Row{0, 0}, Row{1, 0}, Row{5, 3}, Row{3, 5}, Row{2000, 8}}) {
    SCOPED_TRACE(testing::Message() << row.pieces << " pieces, " << row.threads << " threads");
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(row.pieces));
    std::atomic<bool> strangeWorker = false;
    WorkCrew(row.pieces, row.threads, [&](std::int32_t piece, int worker) {
      ++done[static_cast<std::size_t>(piece)];
      if (worker < 0 || worker > row.threads) strangeWorker = true;
    }).Finish();
    for (const std::atomic<int>& count : done) EXPECT_EQ(count, 1);
    EXPECT_FALSE(strangeWorker);
  }
}

TEST(WorkCrewTest, AFailureIsThrownOnceEveryPieceIsDoneOrLeft) {
  for (const int threads : {0, 4}) {
    SCOPED_TRACE(threads);
    std::atomic<int> underWay = 0;
    std::atomic<int> started = 0;
    WorkCrew crew(1000, threads, [&](std::int32_t piece, int) {
      ++started;
      ++underWay;
      const bool fails = piece == 10;
      --underWay;
      if (fails) throw std::runtime_error("piece 10");
    });
    EXPECT_THROW(crew.Finish(), std::runtime_error);
    // Nothing is under way when the failure reaches the one who waits; alone, it took no piece
    // after the one that failed.
    EXPECT_EQ(underWay, 0);
    if (threads == 0) {
      EXPECT_EQ(started, 11);
    }
    EXPECT_THROW(crew.Finish(), std::runtime_error);
  }
}

TEST(WorkCrewTest, TheOneWhoWaitsHasItsTurnsAndCanStopTheRest) {
  platform::Semaphore go;
  std::atomic<int> done = 0;
  WorkCrew crew(50, 1, [&](std::int32_t piece, int) {
    if (piece == 0) go.Acquire();
    ++done;
  });
  EXPECT_FALSE(crew.FinishedWithin(5));
  EXPECT_FALSE(crew.FinishedWithin(5));
  EXPECT_EQ(done, 0);
  crew.Stop();
  go.Release();
  while (!crew.FinishedWithin(5)) {
  }
  EXPECT_EQ(done, 1);
}

TEST(WorkCrewTest, HowManyThreadsShareTheWork) {
  struct Row {
    int count;
    std::int64_t items;
    int crew;
  };
  const Row rows[] = {{1, 10'000'000, 1},   {8, 8 * 4096, 8}, {8, 4095, 1},
                      {8, 3 * 4096 + 1, 3}, {15, 0, 1},       {1024, 10'000'000, 1024}};
  for (const Row& row : rows) {
    EXPECT_EQ(CrewSize(row.count, row.items), row.crew) << row.count << " " << row.items;
  }
  EXPECT_EQ(CrewSize(0, 100'000'000), platform::ProcessorCount());
}

TEST(WorkCrewTest, EachWorkerComparesUnderAnInstanceOfItsOwn) {
  const platform::Locale& locale = platform::UserLocale();
  EXPECT_EQ(&LocaleOfWorker(locale, 0), &locale);
  const platform::Locale& first = LocaleOfWorker(locale, 1);
  const platform::Locale& second = LocaleOfWorker(locale, 2);
  EXPECT_NE(&first, &locale);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(&LocaleOfWorker(locale, 1), &first);
  // Instances made at once on several threads are each made once, and order alike.
  std::vector<const platform::Locale*> made(8);
  WorkCrew(8, 8, [&](std::int32_t piece, int) {
    made[static_cast<std::size_t>(piece)] = &locale.Replica(piece % 3 + 4);
  }).Finish();
  for (std::size_t k = 0; k < made.size(); ++k) {
    EXPECT_EQ(made[k], &locale.Replica(static_cast<int>(k) % 3 + 4));
    EXPECT_EQ(platform::TextCompare(*made[k], u"\u00e9t\u00e9", u"ete"),
              platform::TextCompare(locale, u"\u00e9t\u00e9", u"ete"));
  }
}

}  // namespace
}  // namespace quillmere
