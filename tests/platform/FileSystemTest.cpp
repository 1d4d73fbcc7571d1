// Directory listings of a real temporary folder behind a drive letter, and file times in
// broken-down form.
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "BrokenDownCheck.h"
#include "MappedDriveTest.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using FileSystemTest = MappedDriveTest;

// Compares sorted names, so the test does not depend on the order in which the system hands out
// entries. The exact list also shows that "." and ".." are left out and that a leading dot does
// not hide a file.
TEST_F(FileSystemTest, ListingGivesEveryNameOnceAndMarksOnlyFoldersAsDirectories) {
  temp_.Write("report.txt", "lines");
  temp_.Write(".hidden", "");
  // Only "sub" may show up in the listing; inner.txt lies one level down and would make the list
  // of names too long.
  temp_.Write("sub/inner.txt", "x");
  temp_.MakeFolder("empty folder");

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));

  EXPECT_EQ(SortedNames(entries),
            (std::vector<std::u16string>{u".hidden", u"empty folder", u"report.txt", u"sub"}));
  for (const FindRecord& entry : entries) {
    SCOPED_TRACE(fs::path(entry.FileName).string());
    const bool folder = entry.FileName == u"sub" || entry.FileName == u"empty folder";
    // Other attribute bits may be set as well, so only the directory bit is tested.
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
  // The three bytes of "abc" also show that the record belongs to the inner file and not to the
  // empty top.txt.
  EXPECT_EQ(entries[0].SizeLow, 3u);
}

TEST_F(FileSystemTest, SizesSplitIntoUnsignedHighAndLowParts) {
  struct Row {
    const char* name;
    std::uintmax_t size;
    std::uint32_t high;
    std::uint32_t low;
  };
  // A size is high * 2^32 + low: 4294967296 is exactly 2^32 and gives 1 and 0. 0x80000005 has the
  // top bit of the low part set, so code that passed it through a signed 32-bit value would spread
  // the sign and give a high part of 0xFFFFFFFF instead of 0.
  constexpr Row kRows[] = {
      {"four-gib.bin", 4294967296u, 1, 0},
      {"top-bit.bin", 0x80000005u, 0, 0x80000005u},
      {"small.bin", 5, 0, 5},
  };
  // Growing an empty file sets its size without the test having to write gigabytes of content.
  for (const Row& row : kRows) fs::resize_file(temp_.Write(row.name, ""), row.size);

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const FindRecord* entry = Named(entries, fs::path(row.name).u16string());
    // Stops the test here when the name was not listed, as the lines below dereference the
    // pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SizeHigh, row.high);
    EXPECT_EQ(entry->SizeLow, row.low);
  }
}

TEST_F(FileSystemTest, NameBeyondTheBasicPlaneComesBackAsASurrogatePair) {
  // 0x1F600 - 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
  // give 0xDE00.
  const std::u16string name = u"\xD83D\xDE00 smile.txt";  // U+1F600
  temp_.Write(fs::path(name), "");
  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].FileName, name);
}

TEST_F(FileSystemTest, MissingFolderFailsWithASavedError) {
  SearchHandle handle;
  FindRecord record;
  EXPECT_EQ(OpenDirectorySearch(PatternFor(u"missing"), handle, record), SearchResult::Failed);
  EXPECT_FALSE(handle);
  // Only a non-zero error is asked for, since its number depends on the platform.
  EXPECT_NE(SavedError(), 0);
}

TEST_F(FileSystemTest, ChainListsEachSubfolderBelowTheFolderOpenedLastAboveIt) {
  temp_.Write("top.txt", "");
  temp_.Write("a/x.txt", "");
  temp_.Write("a/b/c.txt", "");
  temp_.Write("y/z.txt", "");
  // One chain serves all rows, because each row tests what the rows before it left open. After
  // "a/b", for example, "y" has to be opened below the root and not below b, and the second "a"
  // must list in full again.
  FolderChain chain;
  struct Row {
    std::u16string_view folder;
    std::vector<std::u16string> names;
  };
  // Down into a and b, then back up to the root's other subfolder, and down into a again.
  const Row rows[] = {
      {u"", {u"a", u"top.txt", u"y"}},
      {u"a", {u"b", u"x.txt"}},
      {u"a/b", {u"c.txt"}},
      {u"y", {u"z.txt"}},
      {u"a", {u"b", u"x.txt"}},
      {u"a/b", {u"c.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fs::path(row.folder).string());
    EXPECT_EQ(SortedNames(ListInChain(chain, row.folder)), row.names);
  }
}

TEST_F(FileSystemTest, ChainFailsOnASubfolderGoneWithTheErrorOfOpeningIt) {
  temp_.MakeFolder("gone");
  FolderChain chain;
  // Makes the root the folder that the chain opens "gone" from; the names listed do not matter
  // here.
  ListInChain(chain, u"");
  // Removed only after the root was listed, as happens when a folder vanishes in the middle of a
  // walk.
  fs::remove(temp_.Path() / "gone");
  SearchHandle handle;
  FindRecord record;
  ASSERT_EQ(OpenDirectorySearch(PatternFor(u"gone"), handle, record), SearchResult::Failed);
  // Copied at once, because the chain's own failure below saves its error in the same place.
  const std::int32_t missing = SavedError();
  EXPECT_NE(missing, 0);
  EXPECT_EQ(OpenInChain(chain, u"gone", record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), missing);
  // Nothing is left listed.
  EXPECT_EQ(chain.Next(record), SearchResult::Failed);
}

// Windows file times: ticks (100 ns) from 1 January 1601.
constexpr BrokenDownRow kBrokenDownRows[] = {
    {"first file time", FileTimeOf(kJanuary1st1601, 0), {1601, 1, 1, 1, 0, 0, 0, 0}},
    {"1970 epoch", FileTimeOf(kJanuary1st1601, 116444736000000000), {1970, 1, 4, 1, 0, 0, 0, 0}},
    {"4 March 2006 09:05:07.123",
     FileTimeOf(kJanuary1st1601, 127859367071230000),
     {2006, 3, 6, 4, 9, 5, 7, 123}},
    {"leap day, last millisecond",
     FileTimeOf(kJanuary1st1601, 125963423999999999),
     {2000, 2, 2, 29, 23, 59, 59, 999}},
    {"last valid file time",
     FileTimeOf(kJanuary1st1601, 0x7FFFFFFFFFFFFFFF),
     {30828, 9, 4, 14, 2, 48, 5, 477}},
};

TEST(FileTimeToBrokenDownTest, KnownTimesGiveTheirDateTimeAndDayOfWeek) {
  for (const BrokenDownRow& row : kBrokenDownRows) ExpectBrokenDown(row);
}

TEST(UtcToLocalFileTimeTest, OffsetMovesTheTimeAcrossMidnightEitherWay) {
  // With ticks of 100 ns an hour is 36,000,000,000 of them, too many for 32 bits.
  constexpr std::int64_t kHour = 3600 * kTicksPerSecond;
  struct Row {
    const char* when;
    FileTime utc;
    std::int64_t offset;
    FileTime local;
  };
  // Days count from 1 January 1970, so 13211 is 4 March 2006. 09:05:07.123 plus 5:30 stays on that
  // day at 14:35:07.123, while 00:30 less five hours falls to 19:30 on day 13210. The last row
  // goes from day 0 to day -1, where rounding towards zero would pick the wrong day.
  constexpr Row kRows[] = {
      {"east, same day", At(13211, 9, 5, 7, 123), 5 * kHour + kHour / 2, At(13211, 14, 35, 7, 123)},
      {"east, next day", At(13211, 23, 30), kHour, At(13212, 0, 30)},
      {"west, day before", At(13211, 0, 30), -5 * kHour, At(13210, 19, 30)},
      {"west, before 1970", At(0, 1), -2 * kHour, At(-1, 23)},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.when);
    // Leaves an old error behind, so that the zero expected below proves that success clears it.
    SaveError(kInvalidNameError);
    FileTime local;
    ASSERT_TRUE(UtcToLocalFileTime(row.utc, {row.offset, 0}, local));
    EXPECT_EQ(SavedError(), 0);
    EXPECT_EQ(local, row.local);
  }
}

TEST(UtcToLocalFileTimeTest, UnknownOffsetFailsWithTheErrorThatKeptItUnread) {
  FileTime local;
  // Zero ticks alone would be a valid offset, that of UTC itself; the non-zero error is what marks
  // the offset as unknown.
  EXPECT_FALSE(UtcToLocalFileTime(At(13211, 9), {0, kInvalidNameError}, local));
  EXPECT_EQ(SavedError(), kInvalidNameError);
}

}  // namespace
}  // namespace quillmere::platform
