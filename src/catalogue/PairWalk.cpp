// Two drives share a device when the system says their volumes are one; a drive it cannot
// say that of has a device of its own.
#include "catalogue/PairWalk.h"

#include "platform/Volumes.h"

namespace quillmere {

namespace {

bool OneDevice(const std::u16string& rootA, const std::u16string& rootB) {
  const auto a = platform::IdentifyVolume(rootA);
  const auto b = platform::IdentifyVolume(rootB);
  return a && b && a->Device == b->Device;
}

}  // namespace

PairWalk::PairWalk(const std::u16string& rootA, const std::u16string& rootB,
                   const RunContext& context)
    : a_(rootA), b_(rootB) {
  const int threads = ThreadsOf(context.options);
  if (OneDevice(rootA, rootB)) {
    pools_.push_back(std::make_unique<WalkPool>(std::vector{&a_, &b_}, threads, context));
    return;
  }
  for (DriveWalk* walk : {&a_, &b_}) {
    pools_.push_back(std::make_unique<WalkPool>(std::vector{walk}, threads, context));
  }
}

PairWalk::~PairWalk() = default;

}  // namespace quillmere
