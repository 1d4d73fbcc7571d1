// File times on Linux: from Linux times, to local time with today's offset from UTC (as
// FileTimeToLocalFileTime does), and to a broken-down date and time.
#include "posix/FileTimes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
// The last whole second whose every tick is still a valid file time.
constexpr std::int64_t kLastSecond = INT64_MAX / kTicksPerSecond - 1;
// FileTimeToSystemTime refuses times with the top bit set.
constexpr FileTime kFirstInvalidTime = 0x8000'0000'0000'0000;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
constexpr chrono::sys_days kFileTimeEpoch{chrono::year{1601} / chrono::January / 1};

// The offset from UTC in force now, in seconds. It is asked for twice per file, so it is
// looked up again only when the clock has moved on to another second or the zone was changed
// (tzset after a new TZ changes ::timezone).
std::optional<long> CurrentOffsetFromUtc() {
  static std::time_t lookedUpAt = -1;
  static long lookedUpZone = 0;
  static long offset = 0;
  const std::time_t now = std::time(nullptr);
  if (now != lookedUpAt || ::timezone != lookedUpZone) {
    ::tzset();
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) return std::nullopt;
    offset = local.tm_gmtoff;
    lookedUpAt = now;
    lookedUpZone = ::timezone;
  }
  return offset;
}

}  // namespace

FileTime FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
  const std::int64_t since1601 =
      std::clamp(seconds, -kSecondsFrom1601To1970, kLastSecond - kSecondsFrom1601To1970) +
      kSecondsFrom1601To1970;
  return static_cast<FileTime>(since1601 * kTicksPerSecond + nanoseconds / kNanosecondsPerTick);
}

bool UtcToLocalFileTime(FileTime utc, FileTime& local) {
  const auto offset = CurrentOffsetFromUtc();
  if (!offset) {
    SaveError(errno);
    return false;
  }
  // Unsigned arithmetic wraps, so a negative offset subtracts.
  local = utc + static_cast<FileTime>(*offset * kTicksPerSecond);
  SaveError(0);
  return true;
}

bool FileTimeToBrokenDown(FileTime time, SystemTime& broken) {
  if (time >= kFirstInvalidTime) {
    SaveError(EINVAL);
    return false;
  }
  const Ticks sinceEpoch{static_cast<std::int64_t>(time)};
  const auto days = chrono::floor<chrono::days>(sinceEpoch);
  const chrono::sys_days date = kFileTimeEpoch + days;
  const chrono::year_month_day calendar{date};
  const chrono::hh_mm_ss clock{chrono::floor<chrono::milliseconds>(sinceEpoch - days)};
  broken.Year = static_cast<std::uint16_t>(static_cast<int>(calendar.year()));
  broken.Month = static_cast<std::uint16_t>(static_cast<unsigned>(calendar.month()));
  broken.DayOfWeek = static_cast<std::uint16_t>(chrono::weekday{date}.c_encoding());
  broken.Day = static_cast<std::uint16_t>(static_cast<unsigned>(calendar.day()));
  broken.Hour = static_cast<std::uint16_t>(clock.hours().count());
  broken.Minute = static_cast<std::uint16_t>(clock.minutes().count());
  broken.Second = static_cast<std::uint16_t>(clock.seconds().count());
  broken.Milliseconds = static_cast<std::uint16_t>(clock.subseconds().count());
  SaveError(0);
  return true;
}

}  // namespace quillmere::platform
