// Listing one directory at a time, and turning its UTC file times into local broken-down
// times, as FindFirstFileW, FileTimeToLocalFileTime and FileTimeToSystemTime do on Windows.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

// An open directory search. kNoSearch means none.
using SearchHandle = std::intptr_t;
inline constexpr SearchHandle kNoSearch = -1;

inline constexpr std::uint32_t kDirectoryAttribute = 0x10;

// 100-nanosecond intervals since 1 January 1601, UTC or local.
using FileTime = std::uint64_t;

// One entry of a listing, reused for every entry.
struct FindRecord {
  std::uint32_t Attributes = 0;
  FileTime CreationTime = 0;
  FileTime LastAccessTime = 0;
  FileTime LastWriteTime = 0;
  std::uint32_t SizeHigh = 0;
  std::uint32_t SizeLow = 0;
  std::u16string FileName;  // cut before its first NUL
  // Nonzero when the entry was listed but its size and times could not be read: the error
  // that stopped it (also saved). The other fields then hold nothing read from the file system.
  std::int32_t MetadataError = 0;
};

enum class SearchResult {
  Entry,   // record holds the next entry
  End,     // no more entries (or, when opening, an empty listing: not a failure)
  Failed,  // the error is saved
};

// Starts listing pattern, a directory path + "*". On Entry, handle is open and must be closed.
SearchResult OpenDirectorySearch(const std::u16string& pattern, SearchHandle& handle,
                                 FindRecord& record);
SearchResult NextDirectoryEntry(SearchHandle handle, FindRecord& record);
void CloseDirectorySearch(SearchHandle handle);

struct SystemTime {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t DayOfWeek = 0;
  std::uint16_t Day = 0;
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Milliseconds = 0;
};

// UTC to local with the bias in force now, whatever the date of the time converted.
bool UtcToLocalFileTime(FileTime utc, FileTime& local);
bool FileTimeToBrokenDown(FileTime time, SystemTime& broken);

}  // namespace quillmere::platform
