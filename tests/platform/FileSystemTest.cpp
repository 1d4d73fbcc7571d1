// Directory listings of a real temporary folder behind a drive letter, and file times in
// broken-down form.
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "MappedDriveTest.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using FileSystemTest = MappedDriveTest;

TEST_F(FileSystemTest, ListingGivesEveryNameOnceAndMarksOnlyFoldersAsDirectories) {
  temp_.Write("report.txt", "lines");
  temp_.Write(".hidden", "");
  temp_.Write("sub/inner.txt", "x");
  temp_.MakeFolder("empty folder");

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));

  EXPECT_EQ(SortedNames(entries),
            (std::vector<std::u16string>{u".hidden", u"empty folder", u"report.txt", u"sub"}));
  for (const FindRecord& entry : entries) {
    SCOPED_TRACE(fs::path(entry.FileName).string());
    const bool folder = entry.FileName == u"sub" || entry.FileName == u"empty folder";
    EXPECT_EQ((entry.Attributes & kDirectoryAttribute) != 0, folder);
    EXPECT_EQ(entry.MetadataError, 0);
  }
}

TEST_F(FileSystemTest, ListingASubfolderGivesItsOwnEntries) {
  temp_.Write("top.txt", "");
  temp_.Write("sub/inner.txt", "abc");
  const std::vector<FindRecord> entries = ListAll(PatternFor(u"sub"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].FileName, u"inner.txt");
  EXPECT_EQ(entries[0].SizeLow, 3u);
}

TEST_F(FileSystemTest, SizesSplitIntoUnsignedHighAndLowParts) {
  struct Row {
    const char* name;
    std::uintmax_t size;
    std::uint32_t high;
    std::uint32_t low;
  };
  constexpr Row kRows[] = {
      {"four-gib.bin", 4294967296u, 1, 0},
      {"top-bit.bin", 0x80000005u, 0, 0x80000005u},
      {"small.bin", 5, 0, 5},
  };
  for (const Row& row : kRows) fs::resize_file(temp_.Write(row.name, ""), row.size);

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const FindRecord* entry = Named(entries, fs::path(row.name).u16string());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SizeHigh, row.high);
    EXPECT_EQ(entry->SizeLow, row.low);
  }
}

TEST_F(FileSystemTest, NameBeyondTheBasicPlaneComesBackAsASurrogatePair) {
  const std::u16string name = u"\xD83D\xDE00 smile.txt";  // U+1F600
  temp_.Write(fs::path(name), "");
  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].FileName, name);
}

TEST_F(FileSystemTest, MissingFolderFailsWithASavedError) {
  SearchHandle handle = kNoSearch;
  FindRecord record;
  EXPECT_EQ(OpenDirectorySearch(PatternFor(u"missing"), handle, record), SearchResult::Failed);
  EXPECT_EQ(handle, kNoSearch);
  EXPECT_NE(SavedError(), 0);
}

struct BrokenDownRow {
  const char* when;
  FileTime time;
  SystemTime broken;  // Year, Month, DayOfWeek (0 = Sunday), Day, Hour, Minute, Second, ms
};

constexpr BrokenDownRow kBrokenDownRows[] = {
    {"first file time", 0, {1601, 1, 1, 1, 0, 0, 0, 0}},
    {"1970 epoch", 116444736000000000, {1970, 1, 4, 1, 0, 0, 0, 0}},
    {"4 March 2006 09:05:07.123", 127859367071230000, {2006, 3, 6, 4, 9, 5, 7, 123}},
    {"leap day, last millisecond", 125963423999999999, {2000, 2, 2, 29, 23, 59, 59, 999}},
    {"last valid file time", 0x7FFFFFFFFFFFFFFF, {30828, 9, 4, 14, 2, 48, 5, 477}},
};

TEST(FileTimeToBrokenDownTest, KnownTimesGiveTheirDateTimeAndDayOfWeek) {
  for (const BrokenDownRow& row : kBrokenDownRows) {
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
}

TEST(FileTimeToBrokenDownTest, TimesWithTheTopBitSetFail) {
  for (const FileTime time : {FileTime{0x8000000000000000}, FileTime{0xFFFFFFFFFFFFFFFF}}) {
    SCOPED_TRACE(time);
    SaveError(0);
    SystemTime broken;
    EXPECT_FALSE(FileTimeToBrokenDown(time, broken));
    EXPECT_NE(SavedError(), 0);
  }
}

}  // namespace
}  // namespace quillmere::platform
