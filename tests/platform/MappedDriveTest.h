// A real temporary folder behind a drive letter for each test, and listings of its folders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"

namespace quillmere::platform {

class MappedDriveTest : public ::testing::Test {
 protected:
  static constexpr char16_t kLetter = u'Q';

  // The pattern that lists folder (a path below the drive's root, "" for the root).
  static std::u16string PatternFor(std::u16string_view folder) {
    std::u16string pattern{kLetter, u':', kPathSeparator};
    if (!folder.empty()) pattern.append(folder).push_back(kPathSeparator);
    return pattern + u"*";
  }

  test::TempFolder temp_;
  test::DriveScope drive_{kLetter, temp_.Text()};
};

inline bool IsDotName(const std::u16string& name) {
  return name == u"." || name == u"..";
}

// Every entry of a listing that must succeed, "." and ".." left out, in the order listed.
inline std::vector<FindRecord> ListAll(const std::u16string& pattern) {
  std::vector<FindRecord> entries;
  SearchHandle handle;
  FindRecord record;
  SearchResult result = OpenDirectorySearch(pattern, handle, record);
  while (result == SearchResult::Entry) {
    if (!IsDotName(record.FileName)) entries.push_back(record);
    result = NextDirectoryEntry(handle, record);
  }
  EXPECT_EQ(result, SearchResult::End);
  EXPECT_EQ(SavedError(), 0);
  return entries;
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
