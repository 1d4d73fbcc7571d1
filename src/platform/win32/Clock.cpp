// Clock on Windows: the performance counter, the tick count and the local time of kernel32.
#include <windows.h>

#include "platform/Clock.h"

namespace quillmere::platform {
namespace {

class WindowsClock final : public Clock {
 public:
  std::int64_t PerformanceFrequency() override {
    LARGE_INTEGER frequency{};
    return ::QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
  }
  std::int64_t PerformanceCounter() override {
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
  }
  std::uint32_t TickCount() override { return ::GetTickCount(); }
  LocalDateTime LocalNow() override {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  }
};

}  // namespace

Clock& SystemClock() {
  static WindowsClock clock;
  return clock;
}

}  // namespace quillmere::platform
