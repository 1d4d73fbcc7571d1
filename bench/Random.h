// A small seeded generator (SplitMix64) whose sequence is the same with every compiler and
// standard library, so that one seed always makes the same trees.
#pragma once

#include <cstdint>

namespace quillmere::bench {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E37'79B9'7F4A'7C15;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
    return z ^ (z >> 31);
  }

  // A number in 0..bound - 1 (bound above 0), by multiplying rather than by a remainder.
  std::uint32_t Below(std::uint32_t bound) {
    return static_cast<std::uint32_t>((Next() >> 32) * bound >> 32);
  }

  // A number in lo..hi, both included.
  std::uint32_t Between(std::uint32_t lo, std::uint32_t hi) { return lo + Below(hi - lo + 1); }

  // True with a probability of perTenThousand / 10000.
  bool Chance(std::uint32_t perTenThousand) { return Below(10'000) < perTenThousand; }

 private:
  std::uint64_t state_;
};

}  // namespace quillmere::bench
