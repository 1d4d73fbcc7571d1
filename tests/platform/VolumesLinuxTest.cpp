// Linux only: the mount table and how it is read, the drive type of a file-system type, the
// labels and serial numbers udev's links give, a drive on a memory file system, and a drive
// whose mount goes away.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <gtest/gtest.h>

#include <linux/magic.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "MappedDriveTest.h"
#include "platform/Volumes.h"
#include "platform/posix/DiskLinks.h"
#include "platform/posix/DriveTypes.h"
#include "platform/posix/MountTable.h"
#include "support/ChildProcess.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

// The expected entry is empty for a line that the parser must refuse as a whole, not hand back
// half filled.
struct MountLineRow {
  const char* what;
  std::string_view line;
  std::optional<MountEntry> entry;  // DeviceNumber, MountPoint, FileSystemType, Source, MountId
};

// The doubled backslashes are C++ escapes: the parser sees \040, an octal byte number, and 040 is
// 32, the space. Any number of optional fields, none included, may stand before the lone "-", so
// type and source are found from that separator and not by a fixed position. In /x\08 only two
// digits follow the backslash, so the text stays as it is.
const MountLineRow kMountLineRows[] = {
    {"root file system", "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard",
     MountEntry{"254:0", "/", "ext4", "/dev/vda", 28}},
    {"optional fields and an escaped space",
     "67 47 8:17 / /media/My\\040Disk rw,nosuid shared:1 master:2 - vfat /dev/sdb1 rw",
     MountEntry{"8:17", "/media/My Disk", "vfat", "/dev/sdb1", 67}},
    {"tab, backslash and a remote source",
     "70 28 0:50 /home /mnt/a\\011b\\134c rw - fuse.sshfs me@host:/home\\040dir rw",
     MountEntry{"0:50", "/mnt/a\tb\\c", "fuse.sshfs", "me@host:/home dir", 70}},
    {"backslash not followed by three octal digits", "1 0 0:1 / /x\\08 rw - tmpfs tmpfs rw",
     MountEntry{"0:1", "/x\\08", "tmpfs", "tmpfs", 1}},
    {"no separator", "28 1 254:0 / / rw,relatime ext4 /dev/vda rw", std::nullopt},
    {"nothing after the separator", "28 1 254:0 / / rw -", std::nullopt},
    {"too few fields", "28 1 254:0 / -", std::nullopt},
    {"empty", "", std::nullopt},
};

// Compares field by field, so a failure names the field that differs.
void ExpectSameMount(const MountEntry& got, const MountEntry& want) {
  EXPECT_EQ(got.DeviceNumber, want.DeviceNumber);
  EXPECT_EQ(got.MountPoint, want.MountPoint);
  EXPECT_EQ(got.FileSystemType, want.FileSystemType);
  EXPECT_EQ(got.Source, want.Source);
  EXPECT_EQ(got.MountId, want.MountId);
}

TEST(MountTableTest, LinesGiveIdDeviceMountPointTypeAndSourceDecoded) {
  for (const MountLineRow& row : kMountLineRows) {
    SCOPED_TRACE(row.what);
    const auto entry = ParseMountInfoLine(row.line);
    // Stops the test on a mismatch, because the next line reads row.entry whenever the parser gave
    // an entry.
    ASSERT_EQ(entry.has_value(), row.entry.has_value());
    if (entry) ExpectSameMount(*entry, *row.entry);
  }
}

TEST(MountTableTest, TextGivesItsWellFormedLinesInOrder) {
  // The middle line has no separator, so it is dropped without ending the parse: three lines give
  // two entries, still in the order of the text.
  const auto table = ParseMountInfo(
      "28 1 254:0 / / rw - ext4 /dev/vda rw\n"
      "broken line\n"
      "31 28 0:28 / /dev/shm rw - tmpfs tmpfs rw\n");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].MountPoint, "/");
  EXPECT_EQ(table[1].MountPoint, "/dev/shm");
}

TEST(MountTableTest, PathIsHeldByTheLongestMountPointItLiesInAndTheLastOfStackedOnes) {
  // Order matters here: both /tmp entries have equally long mount points, and the later one covers
  // the earlier. Each Source is a plain tag that tells the rows below which entry was picked.
  const std::vector<MountEntry> table = {
      {"1:0", "/", "ext4", "root"},           {"1:1", "/home", "ext4", "home"},
      {"1:2", "/home/me/usb", "vfat", "usb"}, {"1:3", "/tmp", "tmpfs", "lower"},
      {"1:4", "/tmp", "tmpfs", "upper"},
  };
  struct Row {
    std::string_view path;
    std::string_view source;
  };
  // /homework begins with the letters of /home but does not lie in that folder, so it falls back
  // to the root. A path equal to a mount point, such as /home/me/usb, belongs to that mount and
  // not to the one around it.
  constexpr Row kRows[] = {
      {"/etc/passwd", "root"}, {"/home/me/file", "home"}, {"/homework", "root"},
      {"/home/me/usb", "usb"}, {"/home/me/usb/a", "usb"}, {"/tmp/x", "upper"},
      {"/", "root"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.path);
    const MountEntry* mount = MountHolding(table, row.path);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->Source, row.source);
  }
  // With no entries there is nothing to fall back on, not even for the root, and the result is
  // null.
  EXPECT_EQ(MountHolding({}, "/"), nullptr);
}

TEST(MountTableTest, ThisProcessHasAMountAtTheRoot) {
  // This reads the table of the running system, so the test asks only for what can be expected on
  // any Linux machine.
  const auto table = ReadMountTable();
  ASSERT_TRUE(table.has_value());
  EXPECT_NE(MountHolding(*table, "/"), nullptr);
}

// A text that the function under test reads, and what it must make of it.
template <typename Expected>
struct TextRow {
  std::string_view text;
  Expected expected;
};

// Expected and N are deduced from the array, so a table of rows and a function are enough for a
// call. A failing row does not stop the rows after it.
template <typename Expected, std::size_t N, typename Function>
void ExpectEachRow(const TextRow<Expected> (&rows)[N], Function function) {
  for (const TextRow<Expected>& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(function(row.text), row.expected);
  }
}

TEST(DriveTypesTest, FileSystemTypeTellsNetworkDiscAndMemoryDrives) {
  // An empty result means that the type alone does not decide, as ext4 may lie on a fixed or a
  // removable disk. Plain "fuse" names no file system behind it and stays undecided, while
  // "fuse.sshfs" is remote.
  constexpr TextRow<std::optional<DriveType>> kRows[] = {
      {"nfs4", kDriveRemote},   {"cifs", kDriveRemote},   {"fuse.sshfs", kDriveRemote},
      {"9p", kDriveRemote},     {"iso9660", kDriveCdRom}, {"udf", kDriveCdRom},
      {"tmpfs", kDriveRamDisk}, {"ramfs", kDriveRamDisk}, {"ext4", std::nullopt},
      {"vfat", std::nullopt},   {"fuse", std::nullopt},   {"", std::nullopt},
  };
  ExpectEachRow(kRows, DriveTypeOfFileSystem);
}

TEST(DiskLinksTest, SerialComesFromTheFormOfTheUuid) {
  // Three forms give a serial. Four and four hex digits are joined; sixteen digits give their last
  // eight, so 0123456789ABCDEF becomes 0x89ABCDEF; a full UUID gives its first group. Any other
  // length or a digit that is not hex, like the G in ABCG, gives 0.
  constexpr TextRow<std::uint32_t> kRows[] = {
      {"ABCD-1234", 0xABCD1234},
      {"abcd-12ef", 0xABCD12EF},
      {"0123456789ABCDEF", 0x89ABCDEF},
      {"F00DFACE-1234-5678-9abc-def012345678", 0xF00DFACE},
      {"FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF", 0xFFFFFFFF},
      {"2021-06-01-12-00-00-00", 0},  // an ISO 9660 date
      {"ABCD-123", 0},
      {"ABCD-12345", 0},
      {"ABCG-1234", 0},
      {"0123456789ABCDEF0", 0},
      {"", 0},
  };
  ExpectEachRow(kRows, SerialFromUuid);
}

TEST(DiskLinksTest, EscapedBytesOfALinkNameAreDecoded) {
  // An escape is \x and two hex digits: \x2f gives the slash, which no file name can hold itself.
  // One cut short or with other digits is kept as text.
  constexpr TextRow<std::string_view> kRows[] = {
      {"My\\x20Disk", "My Disk"}, {"a\\x2fb\\x5cc", "a/b\\c"}, {"plain", "plain"},
      {"cut\\x2", "cut\\x2"},     {"bad\\xZZ", "bad\\xZZ"},    {"", ""},
  };
  ExpectEachRow(kRows, DecodeDiskLinkName);
}

TEST(DiskLinksTest, NameIsTheOneOfTheLinkThatLeadsToTheDevice) {
  test::TempFolder temp;
  // Ordinary files play the devices, so the test needs neither a disk nor special rights.
  const fs::path disk = temp.Write("dev/sdz1", "");
  temp.Write("dev/sdz2", "");
  const fs::path links = temp.MakeFolder("by-label");
  // The targets are relative to the folder of the links, as by-label/../dev/sdz2, and not to the
  // current folder.
  fs::create_symlink("../dev/sdz2", links / "Other");
  fs::create_symlink("../dev/sdz1", links / "Backup\\x20Disk");
  // A link whose target does not exist must be passed over and not end the search.
  fs::create_symlink("../dev/gone", links / "Dangling");

  EXPECT_EQ(DiskLinkName(links, disk), "Backup Disk");
  // No name is found for a device without a link, for a source that is no path, or in a folder
  // that does not exist; none of these may throw.
  EXPECT_EQ(DiskLinkName(links, temp.Write("dev/sdz3", "")), std::nullopt);
  EXPECT_EQ(DiskLinkName(links, "tmpfs"), std::nullopt);
  EXPECT_EQ(DiskLinkName(temp.Path() / "missing", disk), std::nullopt);
}

using VolumesLinuxTest = MappedDriveTest;

TEST_F(VolumesLinuxTest, FolderOnAMemoryFileSystemIsARamDiskNamedByItsType) {
  const fs::path memory = "/dev/shm";
  struct statfs info;
  // The folder may be absent or lie on another file system, and then the expectations below would
  // not hold.
  if (::statfs(memory.c_str(), &info) != 0 || info.f_type != TMPFS_MAGIC) {
    GTEST_SKIP() << "no tmpfs at " << memory;
  }
  drive_.Map(kLetter, memory.u16string());
  EXPECT_EQ(DriveTypeOf(std::u16string{kLetter, u':'}), kDriveRamDisk);
  EXPECT_EQ(QueryVolumeInformation(std::u16string{kLetter, u':', u'/'}).FileSystemName, u"tmpfs");
  EXPECT_EQ(SavedError(), 0);
}

// Whether this kernel gives mount ids that are never used again (STATX_MNT_ID_UNIQUE).
bool KernelGivesUniqueMountIds() {
  constexpr unsigned kUniqueMountId = 0x4000;
  struct statx info;
  // Success of the call is not enough: a kernel that does not know the requested bit leaves it
  // clear in stx_mask.
  return ::statx(AT_FDCWD, "/", 0, kUniqueMountId, &info) == 0 &&
         (info.stx_mask & kUniqueMountId) != 0;
}

TEST_F(VolumesLinuxTest, DriveWhoseMountIsGoneOrReplacedCannotBeAccessedUntilMappedAgain) {
  // The space in the name appears as \040 in the kernel's mount table.
  const std::string point = temp_.MakeFolder("mount point");
  const std::string aside = temp_.MakeFolder("aside");
  const auto mountMemory = [&point] { return ::mount("quillmere", point.c_str(), "tmpfs", 0, ""); };
  const auto mapAgain = [&point] {
    MapDrive(kLetter, fs::path(point).u16string());
    return 0;
  };
  // The same file system, bound back in place: only the mount id tells it from the first.
  const auto bindBack = [&point, &aside] {
    // The bind to the second folder keeps the file system alive while its first mount is detached.
    // Without it the unmount would drop the last mount and leave nothing to bind back.
    const bool moved = ::mount(point.c_str(), aside.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                       ::umount2(point.c_str(), MNT_DETACH) == 0;
    return moved ? ::mount(aside.c_str(), point.c_str(), nullptr, MS_BIND, nullptr) : -1;
  };
  struct Step {
    const char* what;
    std::function<int()> change;
    bool accessible;
    // Told apart only where mount ids are never used again: the kernel gives the new mount
    // the device number and the mount id the old one left free.
    bool byUniqueMountId;
  };
  // Each step starts from the state the one before it left, so the order is fixed. A change
  // returns 0 for success, as mount does; otherwise errno tells the reason.
  const Step steps[] = {
      {"a memory file system mounted and mapped",
       [&] {
         const int mounted = mountMemory();
         return mounted == 0 ? mapAgain() : mounted;
       },
       true, false},
      {"unmounted, its empty folder left", [&point] { return ::umount(point.c_str()); }, false,
       false},
      {"another file system in its place", mountMemory, false, true},
      {"mapped again, as the drive list is built again", mapAgain, true, false},
      {"the same file system bound there anew", bindBack, false, true},
  };
  const std::u16string root{kLetter, u':', u'/'};
  // The child has a mount namespace of its own, so its mounts do not show in the rest of the
  // system.
  const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [&] {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      ASSERT_EQ(step.change(), 0) << std::strerror(errno);
      // Skips only the checks. The change has already been made, since the next step builds on it.
      if (step.byUniqueMountId && !KernelGivesUniqueMountIds()) continue;
      EXPECT_EQ(DiskAccessible(root), step.accessible);
      EXPECT_EQ(SavedError(), step.accessible ? 0 : ENODEV);
    }
  });
  // No outcome means that the child could not be set up, which is a skip; an outcome of false
  // means that a check in it failed.
  if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
  EXPECT_TRUE(*outcome);
}

// Runs without the fixture that maps a letter, so the whole mask must be 0. A letter never mapped
// gives ENOENT, unlike the ENODEV of a mapped letter whose mount is gone.
TEST(VolumesUnmappedLinuxTest, LetterMappedToNoFolderIsNoDrive) {
  EXPECT_EQ(LogicalDriveMask(), 0u);
  EXPECT_EQ(DriveTypeOf(u"R:"), kDriveNoRootDir);
  EXPECT_EQ(SavedError(), ENOENT);
}

}  // namespace
}  // namespace quillmere::platform
