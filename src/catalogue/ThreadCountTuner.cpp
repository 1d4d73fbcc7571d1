// The tuner climbs while each step pays and steps back from one that costs: a change of a
// quarter either way counts, less is the noise of folders of different sizes.
#include "catalogue/ThreadCountTuner.h"

#include <algorithm>

namespace quillmere {

namespace {
constexpr double kFaster = 1.1;
constexpr double kSlower = 0.75;
}  // namespace

ThreadCountTuner::ThreadCountTuner(int first, int most)
    : active_(std::clamp(first, 1, std::max(most, 1))), most_(std::max(most, 1)) {}

int ThreadCountTuner::Sample(double rate) {
  const double before = rate_;
  rate_ = rate;
  if (before <= 0) return Grow();
  if (rate > before * kFaster) return moved_ >= 0 ? Grow() : Hold();
  // Slower after fewer threads: the step back cost, and is taken back.
  if (rate < before * kSlower) return moved_ >= 0 ? Shrink() : Grow();
  return Hold();
}

int ThreadCountTuner::Grow() {
  moved_ = active_ < most_ ? 1 : 0;
  active_ = std::min(most_, active_ * 2);
  return active_;
}

int ThreadCountTuner::Shrink() {
  moved_ = active_ > 1 ? -1 : 0;
  active_ = std::max(1, active_ / 2);
  return active_;
}

int ThreadCountTuner::Hold() {
  moved_ = 0;
  return active_;
}

}  // namespace quillmere
