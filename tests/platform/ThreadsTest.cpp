// The system's threads, locks and semaphores, as a walk's threads use them.
#include "platform/Threads.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace quillmere::platform {
namespace {

TEST(ThreadsTest, ThisProcessRunsOnAtLeastOneProcessor) {
  EXPECT_GE(ProcessorCount(), 1);
}

TEST(ThreadsTest, ASemaphoreGivesWhatWasReleasedAndWaitsNoLongerThanAsked) {
  Semaphore count;
  EXPECT_FALSE(count.AcquireWithin(10));
  count.Release(2);
  EXPECT_TRUE(count.AcquireWithin(0));
  count.Acquire();
  EXPECT_FALSE(count.AcquireWithin(10));
}

// Each thread waits for its turn, then counts under the lock; the threads are waited for when
// they go, so everything they did is seen after.
TEST(ThreadsTest, ThreadsTakeTurnsUnderTheLockAndAreWaitedForWhenTheyGo) {
  constexpr int kThreads = 8;
  constexpr int kCounts = 20'000;
  Mutex lock;
  Semaphore start;
  long counted = 0;
  {
    std::vector<std::unique_ptr<Thread>> threads;
    for (int k = 0; k < kThreads; ++k) {
      threads.push_back(std::make_unique<Thread>([&] {
        start.Acquire();
        for (int i = 0; i < kCounts; ++i) {
          const std::lock_guard guard(lock);
          ++counted;
        }
      }));
    }
    start.Release(kThreads);
  }
  EXPECT_EQ(counted, long{kThreads} * kCounts);
}

}  // namespace
}  // namespace quillmere::platform
