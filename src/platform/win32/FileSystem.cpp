// Directory listings and file times on Windows: FindFirstFileExW/FindNextFileW on
// extended-length paths, so no folder is too deep to list, the bias that
// FileTimeToLocalFileTime applies now, and FileTimeToSystemTime.
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "platform/Path.h"
#include "win32/NativePath.h"
#include "win32/SaveOutcome.h"

namespace quillmere::platform {

struct SearchState {
  HANDLE find;
};

namespace {

constexpr int kHighPartShift = 32;
constexpr std::uint64_t kUnsignedTicksPerDay = kTicksPerDay;
// Windows counts file times in ticks from 1 January 1601 and converts them below 2^63 only.
constexpr std::int64_t kFirstDay = -134'774;
constexpr std::int64_t kLastDay = kFirstDay + INT64_MAX / kTicksPerDay;
// Ticks with the top bit set, which FileTimeToSystemTime refuses.
constexpr std::uint64_t kRefusedTicks = UINT64_MAX;

std::uint64_t TicksOf(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << kHighPartShift) | time.dwLowDateTime;
}

FileTime FromFiletime(const FILETIME& time) {
  const std::uint64_t ticks = TicksOf(time);
  return {kFirstDay + static_cast<std::int64_t>(ticks / kUnsignedTicksPerDay),
          static_cast<std::int64_t>(ticks % kUnsignedTicksPerDay)};
}

// A time before 1601 or after the last day gets the top bit set, as it would by Windows's own
// arithmetic, so that FileTimeToSystemTime refuses it.
FILETIME ToFiletime(FileTime time) {
  const bool outside = time.Day < kFirstDay || time.Day > kLastDay;
  const std::uint64_t ticks =
      outside ? kRefusedTicks
              : static_cast<std::uint64_t>(time.Day - kFirstDay) * kUnsignedTicksPerDay +
                    static_cast<std::uint64_t>(time.Tick);
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> kHighPartShift)};
}

void CopyRecord(const WIN32_FIND_DATAW& data, FindRecord& record) {
  record.Attributes = data.dwFileAttributes;
  record.CreationTime = FromFiletime(data.ftCreationTime);
  record.LastWriteTime = FromFiletime(data.ftLastWriteTime);
  record.SizeHigh = data.nFileSizeHigh;
  record.SizeLow = data.nFileSizeLow;
  // Cut before the first NUL; a field with none, or with one at its very start, counts whole.
  const wchar_t* name = data.cFileName;
  const wchar_t* fieldEnd = std::end(data.cFileName);
  const wchar_t* nul = std::find(name, fieldEnd, L'\0');
  record.FileName.assign(name, nul == name ? fieldEnd : nul);
  record.NameHoldsSeparator = record.FileName.find(kPathSeparator) != std::u16string::npos;
  record.MetadataError = 0;
}

// Starts the search of pattern, in large fetches and without the short 8.3 names where the
// system can: Windows before 7 refuses either with ERROR_INVALID_PARAMETER, and is asked
// the plain way from then on.
HANDLE FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& data) {
  static bool plainOnly = false;
  if (!plainOnly) {
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                           FIND_FIRST_EX_LARGE_FETCH);
    if (search != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_INVALID_PARAMETER) {
      return search;
    }
  }
  const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoStandard, &data,
                                           FindExSearchNameMatch, nullptr, 0);
  // Refused the plain way as well, it was the pattern that was wrong, not the flags.
  if (search != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_INVALID_PARAMETER) {
    plainOnly = true;
  }
  return search;
}

// The end of a listing when the search stopped with endError, a failure otherwise.
SearchResult Stopped(DWORD error, DWORD endError) {
  if (error == endError) {
    SaveError(0);
    return SearchResult::End;
  }
  SaveError(static_cast<std::int32_t>(error));
  return SearchResult::Failed;
}

}  // namespace

void CloseSearchState::operator()(SearchState* search) const {
  SaveOutcome(::FindClose(search->find));
  delete search;
}

SearchResult OpenDirectorySearch(const std::u16string& pattern, SearchHandle& handle,
                                 FindRecord& record) {
  handle.reset();
  WIN32_FIND_DATAW data;
  const HANDLE search = FindFirst(ExtendedLengthPath(pattern), data);
  // An empty drive root has no entry at all, not even "." and "..".
  if (search == INVALID_HANDLE_VALUE) return Stopped(::GetLastError(), ERROR_FILE_NOT_FOUND);
  handle.reset(new SearchState{search});
  CopyRecord(data, record);
  SaveError(0);
  return SearchResult::Entry;
}

SearchResult NextDirectoryEntry(const SearchHandle& handle, FindRecord& record) {
  WIN32_FIND_DATAW data;
  if (!handle) {
    SaveError(ERROR_INVALID_HANDLE);
    return SearchResult::Failed;
  }
  if (!::FindNextFileW(handle->find, &data)) return Stopped(::GetLastError(), ERROR_NO_MORE_FILES);
  CopyRecord(data, record);
  SaveError(0);
  return SearchResult::Entry;
}

UtcOffset CurrentUtcOffset() {
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  FILETIME local;
  if (!SaveOutcome(::FileTimeToLocalFileTime(&now, &local))) return {0, SavedError()};
  // Unsigned ticks wrap, so a zone west of UTC comes out negative.
  return {static_cast<std::int64_t>(TicksOf(local) - TicksOf(now)), 0};
}

bool FileTimeToBrokenDown(FileTime time, SystemTime& broken) {
  const FILETIME in = ToFiletime(time);
  SYSTEMTIME out;
  if (!SaveOutcome(::FileTimeToSystemTime(&in, &out))) return false;
  broken = {out.wYear, out.wMonth,  out.wDayOfWeek, out.wDay,
            out.wHour, out.wMinute, out.wSecond,    out.wMilliseconds};
  return true;
}

}  // namespace quillmere::platform
