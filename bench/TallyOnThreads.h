// Linux walker: a walk shared out among threads, each counting into a tally of its own.
#pragma once

#include <cstddef>
#include <thread>
#include <vector>

#include "Walker.h"

namespace quillmere::bench {

// Runs walk(k, tally) for k from 0 to count - 1, each on a thread of its own with a tally of its
// own, and returns the sum of the tallies once every thread is done.
template <class Walk>
WalkTally TallyOnThreads(std::size_t count, const Walk& walk) {
  std::vector<WalkTally> tallies(count);
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    threads.emplace_back([&walk, &tallies, k] { walk(k, tallies[k]); });
  }
  WalkTally sum;
  for (std::size_t k = 0; k < count; ++k) {
    threads[k].join();
    sum += tallies[k];
  }
  return sum;
}

}  // namespace quillmere::bench
