// Listing one directory at a time, and turning its UTC file times into local broken-down
// times, as FindFirstFileW, FileTimeToLocalFileTime and FileTimeToSystemTime do on Windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SystemError.h"

namespace quillmere::platform {

// What each platform keeps of an open directory search.
struct SearchState;
// Ends the search, its outcome saved.
struct CloseSearchState {
  void operator()(SearchState* search) const;
};
// The one owner of an open directory search: reset, or the owner going, closes it once.
using SearchHandle = std::unique_ptr<SearchState, CloseSearchState>;

inline constexpr std::uint32_t kDirectoryAttribute = 0x10;

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// A moment, UTC or local, to 100 nanoseconds (a tick): its day, counted from 1 January 1970
// (negative before), and the ticks since that day began. Kept apart so that every time a file
// system stores, Linux's 64-bit seconds either side of 1970 included, stays exact, in local
// time too.
struct FileTime {
  std::int64_t Day = 0;
  std::int64_t Tick = 0;  // 0 .. kTicksPerDay - 1

  friend bool operator==(const FileTime&, const FileTime&) = default;
};

// The moment tick ticks (of any sign or size) after the start of day.
constexpr FileTime FileTimeOf(std::int64_t day, std::int64_t tick) {
  const std::int64_t rest = tick % kTicksPerDay;
  const bool borrow = rest < 0;
  return {day + tick / kTicksPerDay - (borrow ? 1 : 0), borrow ? rest + kTicksPerDay : rest};
}

// One entry of a listing, reused for every entry. Linux lists neither "." nor "..", and gives
// an entry that its listing marks as a folder with no size or times (nothing is read about it
// until it is opened); Windows lists both in any folder but a drive's root.
struct FindRecord {
  std::uint32_t Attributes = 0;
  FileTime CreationTime;
  FileTime LastWriteTime;
  std::uint32_t SizeHigh = 0;
  std::uint32_t SizeLow = 0;
  std::u16string FileName;  // cut before its first NUL
  // Whether FileName holds kPathSeparator, which Linux never lets a name hold but Windows shows
  // in a Linux name seen through Wine.
  bool NameHoldsSeparator = false;
  // Nonzero when the entry was listed but its size and times could not be read: the error
  // that stopped it (also saved). The other fields then hold nothing read from the file system
  // but the directory attribute, where the listing itself marked the entry as a folder.
  std::int32_t MetadataError = 0;
};

enum class SearchResult {
  Entry,   // record holds the next entry
  End,     // no more entries (or, when opening, an empty listing: not a failure)
  Failed,  // the error is saved
};

// Starts listing pattern, a directory path + "*". On Entry, handle holds the open search;
// otherwise it holds none.
SearchResult OpenDirectorySearch(const std::u16string& pattern, SearchHandle& handle,
                                 FindRecord& record);
// The next entry of the search handle holds.
SearchResult NextDirectoryEntry(const SearchHandle& handle, FindRecord& record);

struct SystemTime {
  std::int64_t Year = 0;  // in full: 0 is 1 BC, -1 is 2 BC
  std::uint16_t Month = 0;
  std::uint16_t DayOfWeek = 0;
  std::uint16_t Day = 0;
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Milliseconds = 0;
};

// How far local time is ahead of UTC (behind when negative), or why that could not be read.
struct UtcOffset {
  std::int64_t Ticks = 0;
  std::int32_t Error = 0;  // nonzero: the offset is unknown, and every conversion with it fails
};

// The offset in force now, whatever the date of the times it will convert (Windows: the bias
// FileTimeToLocalFileTime applies to the current time). A pair reads it once when it starts
// and converts both its drives with it, so their keys stay comparable while the zone changes.
UtcOffset CurrentUtcOffset();

// utc in local time under offset; false, with the offset's error saved, when it is unknown.
inline bool UtcToLocalFileTime(FileTime utc, const UtcOffset& offset, FileTime& local) {
  SaveError(offset.Error);
  if (offset.Error != 0) return false;
  local = FileTimeOf(utc.Day, utc.Tick + offset.Ticks);
  return true;
}

// The calendar date and time of day of time. Windows refuses (FileTimeToSystemTime) times
// outside its file times, 1601 to 30828; Linux takes any.
bool FileTimeToBrokenDown(FileTime time, SystemTime& broken);

}  // namespace quillmere::platform
