// Identical twins for comparison tests, checked through the directory listing itself.
#include "support/Twins.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace quillmere::test {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, std::string_view contents) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// The creation time of file as a directory listing reports it, cut to the second.
platform::FileTime CreationSecond(const fs::path& file) {
  // The listing is asked for the whole parent folder, and the entry is then picked out by its
  // exact name.
  std::u16string pattern = file.parent_path().u16string() + platform::kPathSeparator + u"*";
  platform::SearchHandle handle;
  platform::FindRecord record;
  platform::SearchResult result = platform::OpenDirectorySearch(pattern, handle, record);
  platform::FileTime second;
  while (result == platform::SearchResult::Entry) {
    if (record.FileName == file.filename().u16string()) {
      const platform::FileTime created = record.CreationTime;
      // The remainder within the second is taken off and the day kept, so a tick 2.5 seconds into
      // the day becomes the one at 2 seconds.
      second = {created.Day, created.Tick - created.Tick % platform::kTicksPerSecond};
    }
    result = platform::NextDirectoryEntry(handle, record);
  }
  return second;
}

}  // namespace

void MakeTwins(const fs::path& first, const fs::path& second, std::string_view contents) {
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Writing over an existing file would keep its creation time, so each attempt starts by
    // removing both files.
    fs::remove(first);
    fs::remove(second);
    WriteFile(first, contents);
    WriteFile(second, contents);
    fs::last_write_time(second, fs::last_write_time(first));
    // The attempt fails when a second ends between the two writes: created at 10.98 and 11.01, the
    // files count as 10 and 11, and both are made again.
    if (CreationSecond(first) == CreationSecond(second)) return;
  }
  // This marks the test as failed but does not stop it, and the last pair stays on disk.
  ADD_FAILURE() << "could not create twins in one second: " << first;
}

}  // namespace quillmere::test
