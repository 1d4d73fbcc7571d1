// A real temporary folder behind a drive letter for each test, and listings of its folders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/FolderChain.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"

namespace quillmere::platform {

class MappedDriveTest : public ::testing::Test {
 protected:
  static constexpr char16_t kLetter = u'Q';

  // The pattern that lists folder (a path below the drive's root, "" for the root).
  static std::u16string PatternFor(std::u16string_view folder) { return FolderFor(folder) + u"*"; }

  // The path of folder (below the drive's root, its names joined by "/"; "" for the root),
  // ending in the separator.
  static std::u16string FolderFor(std::u16string_view folder) {
    std::u16string path{kLetter, u':', kPathSeparator};
    if (folder.empty()) return path;
    path.append(folder).push_back(kPathSeparator);
    std::replace(path.begin(), path.end(), u'/', kPathSeparator);
    return path;
  }

  // Opens folder (as for FolderFor) in chain, at the depth of its path, as the subfolder of
  // the folder chain opened last one level up.
  static SearchResult OpenInChain(FolderChain& chain, std::u16string_view folder,
                                  FindRecord& record) {
    const auto depth = static_cast<std::size_t>(
        folder.empty() ? 0 : std::count(folder.begin(), folder.end(), u'/') + 1);
    const std::size_t lastName = folder.rfind(u'/');
    const std::u16string_view name =
        lastName == std::u16string_view::npos ? folder : folder.substr(lastName + 1);
    return chain.Open(depth, name, FolderFor(folder), record);
  }
  // The whole listing of folder opened so.
  static std::vector<FindRecord> ListInChain(FolderChain& chain, std::u16string_view folder);

  test::TempFolder temp_;
  test::DriveScope drive_{kLetter, temp_.Text()};
};

inline bool IsDotName(const std::u16string& name) {
  return name == u"." || name == u"..";
}

// Every entry of a listing that began with result and must succeed, next(record) giving each
// one after, "." and ".." left out, in the order listed.
template <typename NextEntry>
std::vector<FindRecord> ListToItsEnd(SearchResult result, FindRecord& record, NextEntry next) {
  std::vector<FindRecord> entries;
  while (result == SearchResult::Entry) {
    if (!IsDotName(record.FileName)) entries.push_back(record);
    result = next(record);
  }
  EXPECT_EQ(result, SearchResult::End);
  EXPECT_EQ(SavedError(), 0);
  return entries;
}

inline std::vector<FindRecord> ListAll(const std::u16string& pattern) {
  SearchHandle handle;
  FindRecord record;
  return ListToItsEnd(OpenDirectorySearch(pattern, handle, record), record,
                      [&handle](FindRecord& next) { return NextDirectoryEntry(handle, next); });
}

inline std::vector<FindRecord> MappedDriveTest::ListInChain(FolderChain& chain,
                                                            std::u16string_view folder) {
  FindRecord record;
  return ListToItsEnd(OpenInChain(chain, folder, record), record,
                      [&chain](FindRecord& next) { return chain.Next(next); });
}

inline std::vector<std::u16string> SortedNames(const std::vector<FindRecord>& entries) {
  std::vector<std::u16string> names;
  for (const FindRecord& entry : entries) names.push_back(entry.FileName);
  std::sort(names.begin(), names.end());
  return names;
}

// The entry called name; nullptr when there is none.
inline const FindRecord* Named(const std::vector<FindRecord>& entries, std::u16string_view name) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [name](const FindRecord& e) { return e.FileName == name; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace quillmere::platform
