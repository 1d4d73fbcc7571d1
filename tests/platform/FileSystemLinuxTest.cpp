// Linux only: symbolic links, "." and "..", paths beyond PATH_MAX, unreadable folders,
// entries whose metadata cannot be read, unmapped letters, times far from 1970, and the offset
// from UTC under named zones.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "BrokenDownCheck.h"
#include "MappedDriveTest.h"
#include "support/ChildProcess.h"
#include "support/FarTimes.h"
#include "support/TimeZone.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using FileSystemLinuxTest = MappedDriveTest;

// The tests build files, links and folders below a temporary folder, list them through a mapped
// drive letter, and compare the records with what the system calls set up. Expected times are made
// from Unix seconds by FileTimeOfUnix or as day and time of day by At. Where permissions matter,
// the checks run in a child process without privileges, and where the machine lacks what a test
// needs, the test is skipped. The last tests take no folder: they check the calendar and the
// offset from UTC on plain values.
constexpr std::time_t kMarch2006 = 1141463107;    // 4 March 2006 09:05:07 UTC
constexpr std::time_t kJanuary2006 = 1137326400;  // 15 January 2006 12:00:00 UTC
// Noon in winter and in summer, so that a zone with daylight saving time has different offsets on
// the two dates.
constexpr std::time_t kJuly2006 = 1152964800;     // 15 July 2006 12:00:00 UTC

// A Linux time after 1970 as a file time.
FileTime FileTimeOfUnix(std::time_t seconds, long nanoseconds = 0) {
  constexpr std::int64_t kSecondsPerDay = 86'400;
  // Whole days and the seconds left over are split because At counts from the start of a day:
  // 1141463107 is day 13211 and 32707 seconds, which is 09:05:07. Nanoseconds beyond a full 100
  // are dropped, so 123456789 becomes 1234567 ticks.
  return At(seconds / kSecondsPerDay, 0, 0, seconds % kSecondsPerDay, nanoseconds / 100);
}

// Sets the access and modification times of path itself (a link is not followed).
void SetTimes(const fs::path& path, timespec access, timespec modification) {
  // The system call takes the access time first and the modification time second.
  const timespec times[] = {access, modification};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST_F(FileSystemLinuxTest, TimesAreTheFileSystemsInHundredNanosecondUnits) {
  const fs::path file = temp_.Write("dated.txt", "x");
  // The two times differ, so a listing that gave the access time as the last write would be
  // noticed.
  SetTimes(file, {kJanuary2006, 0}, {kMarch2006, 123456789});
  // The keyword is needed, because a function has the same name as this type.
  struct statx info;
  ASSERT_EQ(::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME, &info), 0);
  // Not every file system keeps a creation time. The mask tells whether one was returned, and zero
  // seconds count as none.
  const bool birthRecorded = (info.stx_mask & STATX_BTIME) != 0 && info.stx_btime.tv_sec != 0;

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  const FindRecord* entry = Named(entries, u"dated.txt");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->LastWriteTime, FileTimeOfUnix(kMarch2006, 123456789));
  const FileTime birth = FileTimeOfUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
  // Without a recorded creation time the entry shows its last write time instead.
  EXPECT_EQ(entry->CreationTime, birthRecorded ? birth : entry->LastWriteTime);
}

TEST_F(FileSystemLinuxTest, SymbolicLinkIsListedAsItselfAndNeverFollowed) {
  temp_.Write("target/inside.txt", "some content");
  fs::create_directory_symlink("target", temp_.Path() / "link");
  fs::create_symlink("nowhere", temp_.Path() / "dangling");
  // Gives the link a time of its own, which its newly written target does not share.
  SetTimes(temp_.Path() / "link", {kJuly2006, 0}, {kJuly2006, 0});

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  EXPECT_EQ(SortedNames(entries), (std::vector<std::u16string>{u"dangling", u"link", u"target"}));
  const FindRecord* link = Named(entries, u"link");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Attributes & kDirectoryAttribute, 0u);
  // A link's size is the length of the path it stores, here 6 for "target" and 7 for "nowhere".
  EXPECT_EQ(link->SizeLow, std::string_view("target").size());
  EXPECT_EQ(link->LastWriteTime, FileTimeOfUnix(kJuly2006));
  const FindRecord* dangling = Named(entries, u"dangling");
  ASSERT_NE(dangling, nullptr);
  // Following this link would fail, as nothing exists under the name it stores.
  EXPECT_EQ(dangling->MetadataError, 0);
  EXPECT_EQ(dangling->SizeLow, std::string_view("nowhere").size());
}

TEST_F(FileSystemLinuxTest, ListingNeverGivesDotEntriesButGivesTheirLookAlikes) {
  // Names made of dots and zero-width characters, three dots and a fullwidth full stop are
  // ordinary names to the kernel, so each must be listed.
  const std::vector<std::u16string> lookAlikes = {u".\u200B", u"..\u200D", u"...", u"\uFF0E",
                                                  u".x"};
  for (const std::u16string& name : lookAlikes) temp_.Write(fs::path(name), "");
  temp_.MakeFolder("empty");
  struct Row {
    std::u16string_view folder;
    std::vector<std::u16string> names;
  };
  std::vector<std::u16string> rootNames = lookAlikes;
  rootNames.push_back(u"empty");
  // The order in which a folder gives its entries is not defined, so both sides are sorted.
  std::sort(rootNames.begin(), rootNames.end());
  const Row rows[] = {{u"", rootNames}, {u"empty", {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(fs::path(row.folder).string());
    SearchHandle handle;
    FindRecord record;
    std::vector<std::u16string> names;
    // For the empty folder the opening itself must answer End; the loop then never runs and the
    // record is not used.
    SearchResult result = OpenDirectorySearch(PatternFor(row.folder), handle, record);
    while (result == SearchResult::Entry) {
      names.push_back(record.FileName);
      result = NextDirectoryEntry(handle, record);
    }
    EXPECT_EQ(result, SearchResult::End);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, row.names);
  }
}

// A chain of folders "d/d/d/..." below parent, far longer as a path than the kernel takes in
// one call, with the file "bottom.txt" at its end; built and removed through descriptors.
class DeepChain {
 public:
  // Each step makes "d" in the folder held by bottom_ and then moves into it, so every call gets a
  // path of one component and the length limit is never met. If an opening fails, bottom_ becomes
  // -1 and the loop stops.
  DeepChain(const fs::path& parent, int depth) : depth_(depth) {
    bottom_ = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth_ && bottom_ != -1; ++level) {
      ::mkdirat(bottom_, "d", 0700);
      Replace(::openat(bottom_, "d", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    ::close(::openat(bottom_, "bottom.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  }
  // The file goes first, since only an empty folder can be removed. Each step then climbs to the
  // parent and removes the "d" just left, which by then is empty.
  ~DeepChain() {
    ::unlinkat(bottom_, "bottom.txt", 0);
    for (int level = 0; level < depth_ && bottom_ != -1; ++level) {
      Replace(::openat(bottom_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      ::unlinkat(bottom_, "d", AT_REMOVEDIR);
    }
    ::close(bottom_);
  }
  // A copy would close the same descriptor a second time and remove the chain twice.
  DeepChain(const DeepChain&) = delete;
  DeepChain& operator=(const DeepChain&) = delete;

 private:
  // Takes ownership of fd. The caller opens it relative to bottom_ while evaluating the argument,
  // so the old descriptor is closed only after its last use.
  void Replace(int fd) {
    ::close(bottom_);
    bottom_ = fd;
  }

  int depth_;
  // The folder the chain has reached, owned by this object; -1 when none is open.
  int bottom_ = -1;
};

TEST_F(FileSystemLinuxTest, FolderDeeperThanAnyWholePathCanBeListed) {
  constexpr int kDepth = 3000;
  // A local object, so the chain is taken down before the fixture goes.
  const DeepChain chain(temp_.Path(), kDepth);
  std::u16string folder = u"d";
  // Starts at 1 because the text already names the first folder. With 3000 folders it has 1 + 2999
  // * 2 = 5999 characters, more than the 4096 of PATH_MAX.
  for (int level = 1; level < kDepth; ++level) folder += u"/d";
  ASSERT_GT(folder.size(), std::size_t{PATH_MAX});

  const std::vector<FindRecord> entries = ListAll(PatternFor(folder));
  EXPECT_EQ(SortedNames(entries), std::vector<std::u16string>{u"bottom.txt"});
}

TEST_F(FileSystemLinuxTest, FolderWithoutReadPermissionFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  const fs::path locked = temp_.MakeFolder("locked");
  // Without read permission the names cannot be listed, even by the owner.
  fs::permissions(locked, fs::perms::owner_write | fs::perms::owner_exec);
  SearchHandle handle;
  FindRecord record;
  EXPECT_EQ(OpenDirectorySearch(PatternFor(u"locked"), handle, record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), EACCES);
  EXPECT_FALSE(handle);
  // Given back so that the folder can be read again when it is cleaned up.
  fs::permissions(locked, fs::perms::owner_all);
}

// Read but no search permission for whoever lists it (owner and others alike, so that the
// test's user is stopped whether or not it is root): the names can be read, nothing else.
constexpr fs::perms kListableOnly{0644};
constexpr fs::perms kOpenToAll{0755};

TEST_F(FileSystemLinuxTest, EntriesOfAFolderThatCannotBeSearchedKeepTheKindTheListingGives) {
  const fs::path folder = temp_.MakeFolder("rd");
  temp_.Write("rd/file.txt", "x");
  temp_.MakeFolder("rd/subdir");
  fs::create_symlink("subdir", folder / "link");
  // The child process runs as another user and has to pass through this folder to reach "rd".
  fs::permissions(temp_.Path(), kOpenToAll);
  // Comes after the entries are made, because creating them needs the search permission taken away
  // here.
  fs::permissions(folder, kListableOnly);
  struct Row {
    std::u16string name;
    std::uint32_t attributes;
    std::int32_t error;
  };
  // Nothing is asked about a folder until it is opened.
  const Row rows[] = {
      {u"subdir", kDirectoryAttribute, 0},
      {u"file.txt", 0, EACCES},
      {u"link", 0, EACCES},
  };
  // The outcome has no value when the child could not give up its privileges; otherwise it tells
  // whether the checks inside passed.
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [&] {
    const std::vector<FindRecord> entries = ListAll(PatternFor(u"rd"));
    for (const Row& row : rows) {
      SCOPED_TRACE(fs::path(row.name).string());
      const FindRecord* entry = Named(entries, row.name);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Attributes, row.attributes);
      EXPECT_EQ(entry->MetadataError, row.error);
      EXPECT_EQ(entry->LastWriteTime, FileTime{});
    }
  });
  // Done before the assertions, since a failed one leaves the test and the folder would stay
  // locked.
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

TEST_F(FileSystemLinuxTest, EntryThatVanishesIsListedByNameWithoutMetadata) {
  const std::vector<std::string> files = {"first.txt", "second.txt", "third.txt"};
  for (const std::string& name : files) temp_.Write(name, "content");
  SearchHandle handle;
  FindRecord record;
  // The first entry is delivered here with its file still present, so only the later ones can show
  // the loss.
  ASSERT_EQ(OpenDirectorySearch(PatternFor(u""), handle, record), SearchResult::Entry);
  // The listing has read the names already; what is deleted now can no longer be looked at.
  for (const std::string& name : files) fs::remove(temp_.Path() / name);

  std::vector<std::u16string> vanished;
  while (NextDirectoryEntry(handle, record) == SearchResult::Entry) {
    if (IsDotName(record.FileName)) continue;
    SCOPED_TRACE(fs::path(record.FileName).string());
    vanished.push_back(record.FileName);
    EXPECT_EQ(record.MetadataError, ENOENT);
    // The error is also left as the saved one, although the call itself succeeded with an entry.
    EXPECT_EQ(SavedError(), ENOENT);
    EXPECT_EQ(record.Attributes, 0u);
    EXPECT_EQ(record.SizeLow, 0u);
    EXPECT_EQ(record.LastWriteTime, FileTime{});
    EXPECT_EQ(record.CreationTime, FileTime{});
  }
  // Whichever entry came first, at least two of the three came after the deletion.
  EXPECT_GE(vanished.size(), 2u);
}

TEST(FileSystemUnmappedLinuxTest, LetterMappedToNoFolderFails) {
  SearchHandle handle;
  FindRecord record;
  // The pattern is well formed, so what fails is the letter, reported like a folder that does not
  // exist.
  EXPECT_EQ(OpenDirectorySearch(u"R:/*", handle, record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), ENOENT);
}

TEST_F(FileSystemLinuxTest, TimesFarFrom1970AreReadExactly) {
  const auto parent = test::FarTimesParent();
  if (!parent) GTEST_SKIP() << "no file system here keeps 64-bit times";
  test::TempFolder far(*parent);
  // From here on the letter leads to the second folder, so PatternFor lists that one.
  drive_.Map(kLetter, far.Text());
  struct Row {
    const char* name;
    std::int64_t seconds;
    FileTime time;
  };
  // Days are rounded down, so the time of day is never negative: one second before 1970 is day -1
  // at 23:59:59. The first and last rows are the limits of a signed 64-bit count of seconds.
  const Row rows[] = {
      {"first", INT64_MIN, At(-106'751'991'167'301, 8, 29, 52)},
      {"year 1000", -30'610'224'000, At(-354'285, 0)},
      {"before 1970", -1, At(-1, 23, 59, 59)},
      {"year 40000", 1'200'124'036'800, At(13'890'324, 12)},
      {"last", INT64_MAX, At(106'751'991'167'300, 15, 30, 7)},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(test::SetLastWriteSeconds(far.Write(row.name, ""), row.seconds));
  }

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FindRecord* entry = Named(entries, fs::path(row.name).u16string());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->LastWriteTime, row.time);
  }
}

// Dates checked against the proleptic Gregorian calendar (GNU date, and the days-from-civil
// algorithm with unbounded integers).
constexpr BrokenDownRow kFarBrokenDownRows[] = {
    {"first Linux second",
     At(-106'751'991'167'301, 8, 29, 52),
     {-292'277'022'657, 1, 0, 27, 8, 29, 52, 0}},
    {"15 March 45 BC", At(-735'525, 12), {-44, 3, 4, 15, 12, 0, 0, 0}},
    {"leap day of 1 BC", At(-719'469, 0), {0, 2, 2, 29, 0, 0, 0, 0}},
    {"1 January 1000", At(-354'285, 0), {1000, 1, 3, 1, 0, 0, 0, 0}},
    {"1 January 1500", At(-171'664, 6, 7, 8, 9'990'000), {1500, 1, 1, 1, 6, 7, 8, 999}},
    {"the evening before 1601", At(kJanuary1st1601 - 1, 19), {1600, 12, 0, 31, 19, 0, 0, 0}},
    {"31 December 30827", At(10'540'167, 23, 59, 59), {30827, 12, 5, 31, 23, 59, 59, 0}},
    {"after the last Windows file time", At(10'540'425, 2, 48, 6), {30828, 9, 4, 14, 2, 48, 6, 0}},
    {"1 June 40000", At(13'890'324, 12), {40000, 6, 4, 1, 12, 0, 0, 0}},
    {"1 June 50000", At(17'542'749, 12), {50000, 6, 4, 1, 12, 0, 0, 0}},
    {"last Linux second",
     At(106'751'991'167'300, 15, 30, 7),
     {292'277'026'596, 12, 0, 4, 15, 30, 7, 0}},
};

// Years are counted with a year 0, so 1 BC is 0 and 45 BC is -44, and year 0 has a leap day.
// Milliseconds come from the ticks: 9'990'000 ticks of 100 ns are 999.
TEST(FileTimeToBrokenDownLinuxTest, AnyDayGivesItsDateTimeAndDayOfWeek) {
  for (const BrokenDownRow& row : kFarBrokenDownRows) ExpectBrokenDown(row);
}

// The offset from UTC now, in seconds, as the C library gives it.
long GmtOffsetNow() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  EXPECT_NE(::localtime_r(&now, &today), nullptr);
  // Seconds east of UTC, so New York's is negative.
  return today.tm_gmtoff;
}

TEST(UtcToLocalFileTimeLinuxTest, EachReadingTakesTheZoneInForceThenForEveryDate) {
  const test::TimeZone zone("UTC");
  for (const char* name : {"Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
    SCOPED_TRACE(name);
    // The zone has to be set before the offset is read, and each round must see the new one.
    test::TimeZone::Set(name);
    const UtcOffset offset = CurrentUtcOffset();
    EXPECT_EQ(SavedError(), 0);
    ASSERT_EQ(offset.Error, 0);
    const long today = GmtOffsetNow();
    // None of these zones is ever at UTC, so zero means that the C library did not find the zone
    // and fell back to UTC.
    if (today == 0) GTEST_SKIP() << "no time-zone data for " << name;
    EXPECT_EQ(offset.Ticks, today * kTicksPerSecond);
    // Summer and winter alike get today's offset.
    for (const std::time_t utc : {kJuly2006, kJanuary2006}) {
      SCOPED_TRACE(utc);
      FileTime local;
      ASSERT_TRUE(UtcToLocalFileTime(FileTimeOfUnix(utc), offset, local));
      // With Berlin's summer offset of 7200 seconds, noon UTC in January becomes 14:00, though
      // clocks there showed 13:00.
      EXPECT_EQ(local, FileTimeOfUnix(utc + today));
    }
  }
}

}  // namespace
}  // namespace quillmere::platform
