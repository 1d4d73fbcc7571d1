// Directory listings and file-time conversion on Windows: FindFirstFileW/FindNextFileW and
// FileTimeToLocalFileTime/FileTimeToSystemTime.
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "win32/NativePath.h"
#include "win32/SaveOutcome.h"

namespace quillmere::platform {

namespace {

constexpr int kHighPartShift = 32;

FileTime FromFiletime(const FILETIME& time) {
  return (FileTime{time.dwHighDateTime} << kHighPartShift) | time.dwLowDateTime;
}

FILETIME ToFiletime(FileTime time) {
  return {static_cast<DWORD>(time), static_cast<DWORD>(time >> kHighPartShift)};
}

void CopyRecord(const WIN32_FIND_DATAW& data, FindRecord& record) {
  record.Attributes = data.dwFileAttributes;
  record.CreationTime = FromFiletime(data.ftCreationTime);
  record.LastAccessTime = FromFiletime(data.ftLastAccessTime);
  record.LastWriteTime = FromFiletime(data.ftLastWriteTime);
  record.SizeHigh = data.nFileSizeHigh;
  record.SizeLow = data.nFileSizeLow;
  // Cut before the first NUL; a field with none, or with one at its very start, counts whole.
  const wchar_t* name = data.cFileName;
  const wchar_t* fieldEnd = std::end(data.cFileName);
  const wchar_t* nul = std::find(name, fieldEnd, L'\0');
  record.FileName.assign(name, nul == name ? fieldEnd : nul);
  record.MetadataError = 0;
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

SearchResult OpenDirectorySearch(const std::u16string& pattern, SearchHandle& handle,
                                 FindRecord& record) {
  WIN32_FIND_DATAW data;
  const HANDLE search = ::FindFirstFileW(NativePath(pattern).c_str(), &data);
  // INVALID_HANDLE_VALUE is -1: kNoSearch.
  handle = reinterpret_cast<SearchHandle>(search);
  // An empty drive root has no entry at all, not even "." and "..".
  if (search == INVALID_HANDLE_VALUE) return Stopped(::GetLastError(), ERROR_FILE_NOT_FOUND);
  CopyRecord(data, record);
  SaveError(0);
  return SearchResult::Entry;
}

SearchResult NextDirectoryEntry(SearchHandle handle, FindRecord& record) {
  WIN32_FIND_DATAW data;
  if (!::FindNextFileW(reinterpret_cast<HANDLE>(handle), &data)) {
    return Stopped(::GetLastError(), ERROR_NO_MORE_FILES);
  }
  CopyRecord(data, record);
  SaveError(0);
  return SearchResult::Entry;
}

void CloseDirectorySearch(SearchHandle handle) {
  SaveOutcome(::FindClose(reinterpret_cast<HANDLE>(handle)));
}

bool UtcToLocalFileTime(FileTime utc, FileTime& local) {
  const FILETIME in = ToFiletime(utc);
  FILETIME out;
  if (!SaveOutcome(::FileTimeToLocalFileTime(&in, &out))) return false;
  local = FromFiletime(out);
  return true;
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
