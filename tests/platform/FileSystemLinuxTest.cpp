// Linux only: symbolic links, mount points, paths beyond PATH_MAX, unreadable folders,
// entries whose metadata cannot be read, unmapped letters, and local time under a fixed zone.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>

#include "MappedDriveTest.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using FileSystemLinuxTest = MappedDriveTest;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr std::time_t kMarch2006 = 1141463107;    // 4 March 2006 09:05:07 UTC
constexpr std::time_t kJanuary2006 = 1137326400;  // 15 January 2006 12:00:00 UTC
constexpr std::time_t kJuly2006 = 1152964800;     // 15 July 2006 12:00:00 UTC

FileTime FileTimeOfUnix(std::time_t seconds, long nanoseconds = 0) {
  return static_cast<FileTime>((seconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                               nanoseconds / 100);
}

// Sets the access and modification times of path itself (a link is not followed).
void SetTimes(const fs::path& path, timespec access, timespec modification) {
  const timespec times[] = {access, modification};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST_F(FileSystemLinuxTest, TimesAreTheFileSystemsInHundredNanosecondUnits) {
  const fs::path file = temp_.Write("dated.txt", "x");
  SetTimes(file, {kJanuary2006, 0}, {kMarch2006, 123456789});
  struct statx info;
  ASSERT_EQ(::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME, &info), 0);
  const bool birthRecorded = (info.stx_mask & STATX_BTIME) != 0 && info.stx_btime.tv_sec != 0;

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  const FindRecord* entry = Named(entries, u"dated.txt");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->LastWriteTime, FileTimeOfUnix(kMarch2006, 123456789));
  EXPECT_EQ(entry->LastAccessTime, FileTimeOfUnix(kJanuary2006));
  const FileTime birth = FileTimeOfUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
  EXPECT_EQ(entry->CreationTime, birthRecorded ? birth : entry->LastWriteTime);
}

TEST_F(FileSystemLinuxTest, SymbolicLinkIsListedAsItselfAndNeverFollowed) {
  temp_.Write("target/inside.txt", "some content");
  fs::create_directory_symlink("target", temp_.Path() / "link");
  fs::create_symlink("nowhere", temp_.Path() / "dangling");
  SetTimes(temp_.Path() / "link", {kJuly2006, 0}, {kJuly2006, 0});

  const std::vector<FindRecord> entries = ListAll(PatternFor(u""));
  EXPECT_EQ(SortedNames(entries), (std::vector<std::u16string>{u"dangling", u"link", u"target"}));
  const FindRecord* link = Named(entries, u"link");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Attributes & kDirectoryAttribute, 0u);
  EXPECT_EQ(link->SizeLow, std::string_view("target").size());
  EXPECT_EQ(link->LastWriteTime, FileTimeOfUnix(kJuly2006));
  const FindRecord* dangling = Named(entries, u"dangling");
  ASSERT_NE(dangling, nullptr);
  EXPECT_EQ(dangling->MetadataError, 0);
  EXPECT_EQ(dangling->SizeLow, std::string_view("nowhere").size());
}

constexpr int kNoNamespace = 77;

// Runs check in a child process that has a mount namespace of its own, where it may mount
// without touching this system; nullopt when the system offers no such namespace.
std::optional<bool> InOwnMountNamespace(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool own = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWNS) == 0;
    // Keep every mount made here from spreading back to the parent's namespace.
    if (!own || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(kNoNamespace);
    }
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (child == -1 || ::waitpid(child, &status, 0) != child) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FileSystemLinuxTest, FoldersWhereAnotherMountBeginsAreLeftOut) {
  temp_.Write("plain/file.txt", "");
  const fs::path otherFileSystem = temp_.MakeFolder("tmpfs");
  const fs::path bound = temp_.MakeFolder("bound");
  const fs::path source = temp_.MakeFolder("plain");

  const auto outcome = InOwnMountNamespace([&] {
    const bool mounted = ::mount("none", otherFileSystem.c_str(), "tmpfs", 0, nullptr) == 0 &&
                         ::mount(source.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr) == 0;
    EXPECT_TRUE(mounted) << std::strerror(errno);
    EXPECT_EQ(SortedNames(ListAll(PatternFor(u""))), std::vector<std::u16string>{u"plain"});
    return !::testing::Test::HasFailure();
  });
  if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
  EXPECT_TRUE(*outcome);
}

// A chain of folders "d/d/d/..." below parent, far longer as a path than the kernel takes in
// one call, with the file "bottom.txt" at its end; built and removed through descriptors.
class DeepChain {
 public:
  DeepChain(const fs::path& parent, int depth) : depth_(depth) {
    bottom_ = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth_ && bottom_ != -1; ++level) {
      ::mkdirat(bottom_, "d", 0700);
      Replace(::openat(bottom_, "d", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    ::close(::openat(bottom_, "bottom.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  }
  ~DeepChain() {
    ::unlinkat(bottom_, "bottom.txt", 0);
    for (int level = 0; level < depth_ && bottom_ != -1; ++level) {
      Replace(::openat(bottom_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      ::unlinkat(bottom_, "d", AT_REMOVEDIR);
    }
    ::close(bottom_);
  }
  DeepChain(const DeepChain&) = delete;
  DeepChain& operator=(const DeepChain&) = delete;

 private:
  void Replace(int fd) {
    ::close(bottom_);
    bottom_ = fd;
  }

  int depth_;
  int bottom_ = -1;
};

TEST_F(FileSystemLinuxTest, FolderDeeperThanAnyWholePathCanBeListed) {
  constexpr int kDepth = 3000;
  const DeepChain chain(temp_.Path(), kDepth);
  std::u16string folder = u"d";
  for (int level = 1; level < kDepth; ++level) folder += u"/d";
  ASSERT_GT(folder.size(), std::size_t{PATH_MAX});

  const std::vector<FindRecord> entries = ListAll(PatternFor(folder));
  EXPECT_EQ(SortedNames(entries), std::vector<std::u16string>{u"bottom.txt"});
}

TEST_F(FileSystemLinuxTest, FolderWithoutReadPermissionFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  const fs::path locked = temp_.MakeFolder("locked");
  fs::permissions(locked, fs::perms::owner_write | fs::perms::owner_exec);
  SearchHandle handle = kNoSearch;
  FindRecord record;
  EXPECT_EQ(OpenDirectorySearch(PatternFor(u"locked"), handle, record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), EACCES);
  EXPECT_EQ(handle, kNoSearch);
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(FileSystemLinuxTest, EntryThatVanishesIsListedByNameWithoutMetadata) {
  const std::vector<std::string> files = {"first.txt", "second.txt", "third.txt"};
  for (const std::string& name : files) temp_.Write(name, "content");
  SearchHandle handle = kNoSearch;
  FindRecord record;
  ASSERT_EQ(OpenDirectorySearch(PatternFor(u""), handle, record), SearchResult::Entry);
  // The listing has read the names already; what is deleted now can no longer be looked at.
  for (const std::string& name : files) fs::remove(temp_.Path() / name);

  std::vector<std::u16string> vanished;
  while (NextDirectoryEntry(handle, record) == SearchResult::Entry) {
    if (IsDotName(record.FileName)) continue;
    SCOPED_TRACE(fs::path(record.FileName).string());
    vanished.push_back(record.FileName);
    EXPECT_EQ(record.MetadataError, ENOENT);
    EXPECT_EQ(SavedError(), ENOENT);
    EXPECT_EQ(record.Attributes, 0u);
    EXPECT_EQ(record.SizeLow, 0u);
    EXPECT_EQ(record.LastWriteTime, 0u);
    EXPECT_EQ(record.CreationTime, 0u);
  }
  CloseDirectorySearch(handle);
  // Whichever entry came first, at least two of the three came after the deletion.
  EXPECT_GE(vanished.size(), 2u);
}

TEST(FileSystemUnmappedLinuxTest, LetterMappedToNoFolderFails) {
  SearchHandle handle = kNoSearch;
  FindRecord record;
  EXPECT_EQ(OpenDirectorySearch(u"R:/*", handle, record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), ENOENT);
}

// Sets TZ for the life of the object, then puts it back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(UtcToLocalFileTimeLinuxTest, SummerAndWinterTimesAreBothShiftedByTodaysOffset) {
  const TimeZone berlin("Europe/Berlin");
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  ASSERT_NE(::localtime_r(&now, &today), nullptr);
  if (today.tm_gmtoff == 0) GTEST_SKIP() << "no time-zone data for Europe/Berlin";
  const FileTime shift = static_cast<FileTime>(today.tm_gmtoff * kTicksPerSecond);

  for (const std::time_t utc : {kJuly2006, kJanuary2006}) {
    SCOPED_TRACE(utc);
    FileTime local = 0;
    ASSERT_TRUE(UtcToLocalFileTime(FileTimeOfUnix(utc), local));
    EXPECT_EQ(SavedError(), 0);
    EXPECT_EQ(local, FileTimeOfUnix(utc) + shift);
  }
}

}  // namespace
}  // namespace quillmere::platform
