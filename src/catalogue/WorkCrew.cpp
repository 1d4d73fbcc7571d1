// Every piece taken is counted done exactly once, whether it was done or left, and the one
// that completes the count releases finished_: so nothing returns while a piece is under way.
#include "catalogue/WorkCrew.h"

#include <algorithm>
#include <mutex>
#include <system_error>

namespace quillmere {

namespace {
// Fewer things than this are done sooner by one thread than by starting another.
constexpr std::int64_t kThingsPerThread = 4096;
}  // namespace

int CrewSize(int count, std::int64_t items) {
  const std::int64_t wanted = count > 0 ? count : platform::ProcessorCount();
  return static_cast<int>(std::max<std::int64_t>(1, std::min(wanted, items / kThingsPerThread)));
}

const platform::Locale& LocaleOfWorker(const platform::Locale& locale, int worker) {
  return worker == 0 ? locale : locale.Replica(worker - 1);
}

WorkCrew::WorkCrew(std::int32_t pieces, int threads, Work work)
    : pieces_(pieces), work_(std::move(work)) {
  if (pieces_ == 0) finished_.Release();
  for (int worker = 1; worker <= threads; ++worker) {
    try {
      threads_.push_back(std::make_unique<platform::Thread>([this, worker] { Take(worker); }));
    } catch (const std::system_error&) {
      break;  // those the system gave do the work, or whoever made the crew
    }
  }
}

WorkCrew::~WorkCrew() {
  Stop();
  threads_.clear();
}

void WorkCrew::Take(int worker) {
  for (std::int32_t piece = next_++; piece < pieces_; piece = next_++) {
    if (!stopped_) {
      try {
        work_(piece, worker);
      } catch (...) {
        const std::lock_guard guard(lock_);
        if (!failure_) failure_ = std::current_exception();
        stopped_ = true;
      }
    }
    if (++done_ == pieces_) finished_.Release();
  }
}

bool WorkCrew::Done() {
  if (done_ < pieces_) return false;
  const std::lock_guard guard(lock_);
  if (failure_) std::rethrow_exception(failure_);
  return true;
}

void WorkCrew::Finish() {
  Take(0);
  while (!Done()) finished_.Acquire();
}

bool WorkCrew::FinishedWithin(std::int32_t milliseconds) {
  if (threads_.empty()) Take(0);
  if (Done()) return true;
  finished_.AcquireWithin(milliseconds);
  return Done();
}

}  // namespace quillmere
