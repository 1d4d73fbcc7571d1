// File times on Linux: from Linux times, the offset from UTC in force now (as Windows takes its
// bias), and the broken-down date and time of any day, however far from 1970.
#include "posix/FileTimes.h"

#include <cerrno>
#include <chrono>
#include <ctime>

#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr int kYearsPerCycle = 400;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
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

// A walk converts the times of one folder's files after another, most of them of a few days:
// the last day converted is kept with its date.
void SetDate(std::int64_t day, SystemTime& broken) {
  struct Memo {
    bool set = false;
    std::int64_t day = 0;
    SystemTime date;
  };
  thread_local Memo memo;
  if (!memo.set || memo.day != day) {
    CalendarDate(day, memo.date);
    memo = {true, day, memo.date};
  }
  broken.Year = memo.date.Year;
  broken.Month = memo.date.Month;
  broken.Day = memo.date.Day;
  broken.DayOfWeek = memo.date.DayOfWeek;
}

void SetTimeOfDay(std::int64_t tick, SystemTime& broken) {
  const chrono::hh_mm_ss clock{chrono::floor<chrono::milliseconds>(Ticks{tick})};
  broken.Hour = Field(clock.hours().count());
  broken.Minute = Field(clock.minutes().count());
  broken.Second = Field(clock.seconds().count());
  broken.Milliseconds = Field(clock.subseconds().count());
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
