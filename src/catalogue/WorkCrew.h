// Work split into pieces that a few threads share, each taking the next piece left until none
// is: the per-folder sorts of a catalogue, the ranges of a matching. Whoever made the crew
// either helps with the work or waits for it a little at a time, as the run's thread must.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Locale.h"
#include "platform/Threads.h"

namespace quillmere {

// How many threads share work on items things: count where the run fixes one, else the
// processors; but never so many that one gets fewer than a few thousand things, and at least
// one.
int CrewSize(int count, std::int64_t items);

// The instance of locale a crew's worker compares under: worker 0 under locale itself.
const platform::Locale& LocaleOfWorker(const platform::Locale& locale, int worker);

class WorkCrew {
 public:
  // work(piece, worker) does one piece. Worker 0 is whoever made the crew (in Finish, or in
  // FinishedWithin where the system gave no thread); threads 1..threads are started here, as
  // many of them as the system gives.
  using Work = std::function<void(std::int32_t piece, int worker)>;
  WorkCrew(std::int32_t pieces, int threads, Work work);
  // Stops, and waits for the pieces under way.
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // Does pieces as worker 0 until none is left, then waits for the others. What a piece threw
  // is thrown here, once every piece is done or left.
  void Finish();
  // Whether every piece is done, waiting at most milliseconds for it; throws as Finish.
  bool FinishedWithin(std::int32_t milliseconds);
  // The pieces not yet taken are left undone.
  void Stop() { stopped_ = true; }

 private:
  void Take(int worker);
  bool Done();

  const std::int32_t pieces_;
  const Work work_;
  std::atomic<std::int32_t> next_{0};
  std::atomic<std::int32_t> done_{0};
  std::atomic<bool> stopped_{false};
  platform::Mutex lock_;
  std::exception_ptr failure_;  // under lock_: the first a piece threw
  platform::Semaphore finished_;
  std::vector<std::unique_ptr<platform::Thread>> threads_;
};

}  // namespace quillmere
