// The number of threads that list a device: doubled while each step makes entries come faster,
// halved when they come slower, doubled again when halving made them slower still, and held
// where the rate only wavers.
#include "catalogue/ThreadCountTuner.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {
namespace {

TEST(ThreadCountTunerTest, ClimbsWhileItPaysAndStepsBackWhenItCosts) {
  struct Row {
    const char* what;
    int first, most;
    std::vector<double> rates;
    std::vector<int> counts;  // after each rate
  };
  const Row rows[] = {
      {"an SSD that serves every thread", 4, 15, {100, 190, 370, 400, 400}, {8, 15, 15, 15, 15}},
      {"a disk that thrashes at eight", 4, 15, {100, 150, 60, 100, 100}, {8, 15, 7, 7, 7}},
      {"a rate that only wavers", 4, 15, {100, 105, 98, 102}, {8, 8, 8, 8}},
      {"slower while held", 4, 15, {100, 100, 50, 49}, {8, 8, 4, 4}},
      {"slower still with fewer", 4, 15, {100, 100, 50, 30}, {8, 8, 4, 8}},
      {"one processor", 4, 1, {100, 200, 50}, {1, 1, 1}},
      {"never below one", 1, 15, {100, 40, 10, 5}, {2, 1, 2, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ThreadCountTuner tuner(row.first, row.most);
    EXPECT_EQ(tuner.Active(), std::min(row.first, row.most));
    std::vector<int> counts;
    for (const double rate : row.rates) counts.push_back(tuner.Sample(rate));
    EXPECT_EQ(counts, row.counts);
  }
}

}  // namespace
}  // namespace quillmere
