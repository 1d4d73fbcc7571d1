// How many threads list a device's folders when nobody says: a few to begin with, more while
// entries come faster for them, and fewer again when they come slower (a disk whose head
// thrashes between folders), but more again when fewer made it slower still (the processors
// were busy elsewhere), never more than there are processors.
#pragma once

namespace quillmere {

class ThreadCountTuner {
 public:
  ThreadCountTuner(int first, int most);

  int Active() const { return active_; }
  // Takes the rate (entries a second) of the time since the last sample, and gives the number
  // of threads for the time until the next.
  int Sample(double rate);

 private:
  int Grow();
  int Shrink();
  int Hold();

  int active_;
  int most_;
  double rate_ = 0;
  int moved_ = 0;  // +1 after growing, -1 after shrinking, 0 after holding
};

}  // namespace quillmere
