// The walks of a pair's two drives, at once: each device's folders listed by threads of its
// own, two drives on one device sharing that device's threads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ListedFolder.h"
#include "catalogue/RunContext.h"
#include "catalogue/WalkPool.h"

namespace quillmere {

class PairWalk {
 public:
  // Starts walking both roots (a letter, ":" and the separator each) with the threads the
  // context's options ask for.
  PairWalk(const std::u16string& rootA, const std::u16string& rootB, const RunContext& context);
  // Stops what is still being listed.
  ~PairWalk();
  PairWalk(const PairWalk&) = delete;
  PairWalk& operator=(const PairWalk&) = delete;

  DriveWalk& A() { return a_; }
  DriveWalk& B() { return b_; }

 private:
  DriveWalk a_;
  DriveWalk b_;
  std::vector<std::unique_ptr<WalkPool>> pools_;
};

}  // namespace quillmere
