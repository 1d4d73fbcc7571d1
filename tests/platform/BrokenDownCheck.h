// Rows of file times with the broken-down dates and times they stand for, their check, and
// file times shown readably in failures.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace quillmere::platform {

struct BrokenDownRow {
  const char* when;
  FileTime time;
  SystemTime broken;  // Year, Month, DayOfWeek (0 = Sunday), Day, Hour, Minute, Second, ms
};

// Shown as day and tick when a check fails.
inline void PrintTo(const FileTime& time, std::ostream* out) {
  *out << "day " << time.Day << " tick " << time.Tick;
}

inline void ExpectBrokenDown(const BrokenDownRow& row) {
  SCOPED_TRACE(row.when);
  SystemTime broken;
  ASSERT_TRUE(FileTimeToBrokenDown(row.time, broken));
  EXPECT_EQ(SavedError(), 0);
  const SystemTime& want = row.broken;
  EXPECT_EQ(broken.Year, want.Year);
  EXPECT_EQ(broken.Month, want.Month);
  EXPECT_EQ(broken.DayOfWeek, want.DayOfWeek);
  EXPECT_EQ(broken.Day, want.Day);
  EXPECT_EQ(broken.Hour, want.Hour);
  EXPECT_EQ(broken.Minute, want.Minute);
  EXPECT_EQ(broken.Second, want.Second);
  EXPECT_EQ(broken.Milliseconds, want.Milliseconds);
}

// The file time ticks (100 ns) after the start of day (days since 1970).
constexpr FileTime At(std::int64_t day, std::int64_t hours, std::int64_t minutes = 0,
                      std::int64_t seconds = 0, std::int64_t ticks = 0) {
  return FileTimeOf(day, ((hours * 60 + minutes) * 60 + seconds) * kTicksPerSecond + ticks);
}

// Days since 1970 of dates that the rows use.
inline constexpr std::int64_t kJanuary1st1601 = -134'774;

}  // namespace quillmere::platform
