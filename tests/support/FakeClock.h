// A clock the test sets by hand.
#pragma once

#include "platform/Clock.h"

namespace quillmere::test {

// Answers each clock query from a public field, so time stands still until the test assigns a new
// value, and counter, ticks and local time move independently.
class FakeClock : public platform::Clock {
 public:
  std::int64_t Frequency = 0;
  std::int64_t Counter = 0;
  std::uint32_t Ticks = 0;
  platform::LocalDateTime Now{2006, 3, 4, 9, 5, 7};

  std::int64_t PerformanceFrequency() override { return Frequency; }
  std::int64_t PerformanceCounter() override { return Counter; }
  std::uint32_t TickCount() override { return Ticks; }
  platform::LocalDateTime LocalNow() override { return Now; }
};

}  // namespace quillmere::test
