// File times on Linux: from Linux times, the offset from UTC in force now (as Windows takes its
// bias), and the broken-down date and time of any day, however far from 1970.
#include "posix/FileTimes.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr int kYearsPerCycle = 400;
constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

// The Gregorian calendar repeats every 400 years, a whole number of days and of weeks.
using Cycles =
    chrono::duration<std::int64_t,
                     std::ratio_multiply<std::ratio<kYearsPerCycle>, chrono::years::period>>;

template <class Number>
std::uint16_t Field(Number value) {
  return static_cast<std::uint16_t>(value);
}

// The date of day. chrono's calendar holds years up to 32767 only, so the day is moved by whole
// 400-year cycles into the cycle that begins in 1970, and its year moved back by as many.
void CalendarDate(std::int64_t day, SystemTime& broken) {
  const chrono::days sinceEpoch{day};
  const Cycles cycles = chrono::floor<Cycles>(sinceEpoch);
  const chrono::sys_days inCycle{sinceEpoch - cycles};
  const chrono::year_month_day date{inCycle};
  broken.Year = static_cast<int>(date.year()) + cycles.count() * kYearsPerCycle;
  broken.Month = Field(static_cast<unsigned>(date.month()));
  broken.Day = Field(static_cast<unsigned>(date.day()));
  broken.DayOfWeek = Field(chrono::weekday{inCycle}.c_encoding());
}

// A walk converts the creation and last-write times of one file after another, most of them
// of a few days: the last two days converted are kept with their dates.
void SetDate(std::int64_t day, SystemTime& broken) {
  struct Memo {
    std::int64_t day;
    SystemTime date;
  };
  thread_local std::array<std::optional<Memo>, 2> memos;
  thread_local std::size_t older = 0;
  for (const auto& memo : memos) {
    if (memo && memo->day == day) {
      broken = memo->date;
      return;
    }
  }
  CalendarDate(day, broken);
  memos[older] = Memo{day, broken};
  older = 1 - older;
}

// tick is 0 .. kTicksPerDay - 1: its milliseconds fit 32 bits, which divide fastest.
void SetTimeOfDay(std::int64_t tick, SystemTime& broken) {
  const auto milliseconds = static_cast<std::uint32_t>(tick / kTicksPerMillisecond);
  const std::uint32_t seconds = milliseconds / 1000;
  const std::uint32_t minutes = seconds / 60;
  broken.Hour = Field(minutes / 60);
  broken.Minute = Field(minutes % 60);
  broken.Second = Field(seconds % 60);
  broken.Milliseconds = Field(milliseconds % 1000);
}

}  // namespace

FileTime FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
  // Split before scaling: seconds in ticks would overflow far from 1970.
  return FileTimeOf(seconds / kSecondsPerDay,
                    seconds % kSecondsPerDay * kTicksPerSecond + nanoseconds / kNanosecondsPerTick);
}

UtcOffset CurrentUtcOffset() {
  // Picks up a zone changed (TZ) since the last pair; localtime_r alone may not.
  ::tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) {
    const int error = errno;
    SaveError(error);
    return {0, error};
  }
  SaveError(0);
  return {local.tm_gmtoff * kTicksPerSecond, 0};
}

bool FileTimeToBrokenDown(FileTime time, SystemTime& broken) {
  SetDate(time.Day, broken);
  SetTimeOfDay(time.Tick, broken);
  SaveError(0);
  return true;
}

}  // namespace quillmere::platform
