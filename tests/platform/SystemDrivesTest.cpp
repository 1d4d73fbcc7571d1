// Linux only: which mounts are drives, the letters they keep while mounted, and the drive
// mask following this machine's mounts, also as a file system comes and goes.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "platform/DriveMap.h"
#include "platform/SystemError.h"
#include "platform/Volumes.h"
#include "platform/posix/SystemDrives.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

TEST(SystemDrivesTest, DrivesAreTheFileSystemsOutsideTheSystemsOwnFolders) {
  // The mount point is the fifth field and the type follows the lone "-". The row for "/" has the
  // extra field "shared:1" before that dash, so the type cannot be found by counting fields from
  // the left.
  const auto table = ParseMountInfo(
      "22 28 0:21 / /proc rw - proc proc rw\n"
      "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
      "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
      "25 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
      "26 24 0:25 / /dev/pts rw - devpts devpts rw\n"
      "28 1 254:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"
      "29 23 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
      "30 22 0:27 / /proc/sys/fs/binfmt_misc rw - autofs systemd-1 rw\n"
      "31 28 0:28 / /run rw - tmpfs tmpfs rw\n"
      "32 31 0:29 / /run/user/1000 rw - tmpfs tmpfs rw\n"
      "33 32 0:30 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "34 28 254:2 / /home rw - ext4 /dev/sda2 rw\n"
      "35 28 0:31 / /tmp rw - tmpfs tmpfs rw\n"
      "36 28 0:32 / /mnt/net rw - autofs systemd-1 rw\n"
      "37 28 7:0 / /snap/core22/1122 ro - squashfs /dev/loop0 ro\n"
      "38 28 0:33 / /var/lib/lxcfs rw - fuse.lxcfs lxcfs rw\n"
      "39 28 0:34 / /srv/huge rw - hugetlbfs hugetlbfs rw\n"
      "40 28 0:35 / /mnt/nas rw - nfs4 nas:/export rw\n"
      "41 31 8:17 / /run/media/me/STICK rw - vfat /dev/sdb1 rw\n"
      "42 31 0:36 / /run/mediabox rw - tmpfs tmpfs rw\n"
      "43 28 8:33 / /media/me/My\\040Disk rw - exfat /dev/sdc1 rw\n"
      "44 28 254:3 / /development rw - xfs /dev/sda3 rw\n"
      "45 28 254:4 / /runner rw - ext4 /dev/sda4 rw\n");
  // Drives come in the table's order. Folder names are matched whole: /development and /runner
  // stay although they begin like /dev and /run, while /run/mediabox goes because it is not below
  // /run/media. The type alone does not settle it either: tmpfs is a drive at /tmp but not at
  // /run. The escape \040 in the table becomes the space in "My Disk".
  const std::vector<std::string> drives = {
      "/",
      "/home",
      "/tmp",
      "/mnt/nas",
      "/run/media/me/STICK",
      "/media/me/My Disk",
      "/development",
      "/runner",
  };
  EXPECT_EQ(DriveMountPoints(table), drives);
}

TEST(SystemDrivesTest, StackedMountPointComesOnceWhereItFirstAppearsAndItsTopMountDecides) {
  // Later rows lie on top of earlier ones with the same mount point. /boot/efi is autofs below and
  // vfat on top, so it is a drive, placed where its first row stands, before /mnt/lower. /srv/data
  // is the reverse, ext4 covered by autofs, so it drops out. The root appears twice and is listed
  // once, at the front.
  const auto table = ParseMountInfo(
      "28 1 254:1 / / rw - ext4 /dev/sda1 rw\n"
      "50 28 0:40 / /boot/efi rw - autofs systemd-1 rw\n"
      "51 28 0:41 / /mnt/lower rw - tmpfs tmpfs rw\n"
      "52 28 254:2 / /home rw - ext4 /dev/sda2 rw\n"
      "53 50 8:1 / /boot/efi rw - vfat /dev/sda15 rw\n"
      "54 51 0:42 / /mnt/lower rw - tmpfs tmpfs rw\n"
      "55 28 254:5 / /srv/data rw - ext4 /dev/sda5 rw\n"
      "56 55 0:43 / /srv/data rw - autofs systemd-1 rw\n"
      "57 28 0:44 / / rw - overlay overlay rw\n");
  const std::vector<std::string> drives = {"/", "/boot/efi", "/mnt/lower", "/home"};
  EXPECT_EQ(DriveMountPoints(table), drives);
}

// Builds an expected table from letter and mount point pairs. The slot is the distance from 'A',
// so 'C' fills slot 2; letters not given keep the default value, which stands for a free letter.
// Letters must be capitals from A to Z, as the index is not checked.
DriveLetters Letters(std::initializer_list<std::pair<char, const char*>> held) {
  DriveLetters letters;
  for (const auto& [letter, mountPoint] : held) letters[letter - 'A'] = mountPoint;
  return letters;
}

TEST(SystemDrivesTest, MountKeepsItsLetterWhileMountedAndANewOneTakesTheLowestFree) {
  struct Step {
    const char* what;
    std::vector<std::string> mountPoints;
    DriveLetters letters;
  };
  // Each step starts from the letters the step before it left, so the steps cannot be reordered or
  // removed singly. When home returns, A to D are held, so it gets E although it is first in the
  // table. In the step after that, /boot and /media/stick give up C and D, which go to /mnt/x and
  // /mnt/y in table order, while the mounts that remain do not move.
  const Step kSteps[] = {
      {"first reading, in the table's order",
       {"/", "/home", "/boot"},
       Letters({{'A', "/"}, {'B', "/home"}, {'C', "/boot"}})},
      {"a stick mounted",
       {"/", "/home", "/boot", "/media/stick"},
       Letters({{'A', "/"}, {'B', "/home"}, {'C', "/boot"}, {'D', "/media/stick"}})},
      {"home unmounted frees its letter",
       {"/", "/boot", "/media/stick"},
       Letters({{'A', "/"}, {'C', "/boot"}, {'D', "/media/stick"}})},
      {"a share takes the freed letter",
       {"/", "/boot", "/media/stick", "/mnt/share"},
       Letters({{'A', "/"}, {'B', "/mnt/share"}, {'C', "/boot"}, {'D', "/media/stick"}})},
      {"home again, first in the table, takes the next free one",
       {"/home", "/", "/boot", "/media/stick", "/mnt/share"},
       Letters({{'A', "/"},
                {'B', "/mnt/share"},
                {'C', "/boot"},
                {'D', "/media/stick"},
                {'E', "/home"}})},
      {"two gone, two new: the new ones in order",
       {"/", "/mnt/x", "/mnt/share", "/mnt/y", "/home"},
       Letters(
           {{'A', "/"}, {'B', "/mnt/share"}, {'C', "/mnt/x"}, {'D', "/mnt/y"}, {'E', "/home"}})},
      {"everything unmounted", {}, DriveLetters()},
  };
  DriveLetters letters;
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    // The result is fed back in as the letters held before, which is how a mount keeps its letter
    // from one reading to the next.
    letters = AssignDriveLetters(letters, step.mountPoints);
    EXPECT_EQ(letters, step.letters);
  }
}

TEST(SystemDrivesTest, MountsBeyondTheTwentySixthWaitForALetterToBeFreed) {
  std::vector<std::string> mountPoints;
  // Thirty mounts for 26 letters: /mnt/0 to /mnt/25 get A to Z, and /mnt/26 to /mnt/29 are left
  // without one.
  for (int i = 0; i < 30; ++i) mountPoints.push_back("/mnt/" + std::to_string(i));
  DriveLetters firstTwentySix;
  std::copy_n(mountPoints.begin(), kDriveLetterCount, firstTwentySix.begin());
  const DriveLetters first = AssignDriveLetters({}, mountPoints);
  EXPECT_EQ(first, firstTwentySix);

  // Index 3 is /mnt/3, the holder of D. With it gone, D passes to /mnt/26, the first one waiting;
  // the other 25 letters must stay where they were, and /mnt/27 to /mnt/29 go on waiting.
  mountPoints.erase(mountPoints.begin() + 3);
  DriveLetters dGoesToTheFirstWaiting = firstTwentySix;
  dGoesToTheFirstWaiting[3] = "/mnt/26";
  EXPECT_EQ(AssignDriveLetters(first, mountPoints), dGoesToTheFirstWaiting);
}

// The system's drives for the length of a test; the test's own mappings afterwards.
class SystemDrivesInUseTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSystemDrives(); }
  // Both calls are needed: the first ends the use of the system's drives, the second clears the
  // mappings, so that the next test starts with no letters.
  void TearDown() override {
    StopUsingSystemDrives();
    UnmapAllDrives();
  }

  // The letter whose drive is the folder mountPoint; 0 when none is.
  static char16_t LetterOf(const fs::path& mountPoint) {
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
      // A letter without a folder gives an empty optional, which equals no path, so unmapped
      // letters are passed over.
      if (MappedFolder(letter) == mountPoint.u16string()) return letter;
    }
    return 0;
  }

  // A is bit 0 and Z is bit 25. The letter has to lie in that range: for 0, which LetterOf gives
  // when it finds nothing, the shift count would be negative.
  static std::uint32_t Bit(char16_t letter) { return std::uint32_t{1} << (letter - u'A'); }
};

TEST_F(SystemDrivesInUseTest, MaskHoldsTheRootWhoseLetterLeadsToItAndEveryDriveIsAFolder) {
  const std::uint32_t mask = LogicalDriveMask();
  EXPECT_EQ(SavedError(), 0);
  const char16_t root = LetterOf("/");
  // Stops the test here because Bit below must not be given 0.
  ASSERT_NE(root, 0);
  EXPECT_NE(mask & Bit(root), 0u);
  EXPECT_NE(DriveTypeOf(std::u16string{root, u':'}), kDriveNoRootDir);
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    SCOPED_TRACE(static_cast<char>(letter));
    const auto folder = MappedFolder(letter);
    // The mask and the folder lookup have to agree for each letter, the free ones included.
    EXPECT_EQ(folder.has_value(), (mask & Bit(letter)) != 0);
    if (folder) {
      EXPECT_TRUE(fs::is_directory(*folder));
    }
  }
  // Asking again must not shuffle the letters while the mounts stay the same.
  EXPECT_EQ(LogicalDriveMask(), mask);
}

TEST_F(SystemDrivesInUseTest, MappedFolderThatIsNoMountLosesItsLetterAndTestsGetTheirsBack) {
  test::TempFolder temp;
  const char16_t spare = u'Z';
  // Z is the last letter to be given out, so it is taken only when the other 25 are too.
  if (MappedFolder(spare)) GTEST_SKIP() << "this machine has 26 drives";
  MapDrive(spare, temp.Text());
  // The temporary folder is not in the mount table, so the reading behind the mask gives Z up
  // again; the lookup that follows then finds nothing.
  EXPECT_EQ(LogicalDriveMask() & Bit(spare), 0u);
  EXPECT_FALSE(MappedFolder(spare));

  StopUsingSystemDrives();
  UnmapAllDrives();
  MapDrive(spare, temp.Text());
  // Equality, not a test of one bit: none of the system's letters may be left beside the test's
  // own.
  EXPECT_EQ(LogicalDriveMask(), Bit(spare));
}

// Gives the first letter whose bit is clear: for bits 0, 1 and 3 (A, B and D) it is C. With all 26
// set it gives the character after Z, which the caller has to check for.
char16_t LowestLetterNotIn(std::uint32_t mask) {
  char16_t letter = u'A';
  while (letter <= u'Z' && (mask & (std::uint32_t{1} << (letter - u'A'))) != 0) ++letter;
  return letter;
}

// In a child of its own, a file system mounted on folder becomes a drive with the lowest free
// letter while the others keep theirs; once unmounted, its letter no longer leads to it, and
// the next reading of the mounts takes the drive away.
TEST(SystemDrivesMountTest, MountingAFileSystemAddsADriveAndUnmountingItTakesItAway) {
  test::TempFolder temp;
  // The mount table lists paths with symbolic links resolved, so the folder is resolved too;
  // otherwise the comparison with MappedFolder could fail.
  const fs::path folder = fs::canonical(temp.MakeFolder("mount point"));
  // Set by the first lambda and read by the second, which both capture by reference.
  std::uint32_t before = 0;
  char16_t letter = 0;
  const auto mount = [&] {
    // The namespace comes first, so that the mount stays out of the rest of the machine and the
    // drives are read from the child's own table.
    if (!test::EnterOwnMountNamespace()) return false;
    UseSystemDrives();
    before = LogicalDriveMask();
    letter = LowestLetterNotIn(before);
    // A letter past Z means that none is free; then nothing is mounted and the set-up counts as
    // failed.
    return letter <= u'Z' && ::mount("quillmere-test", folder.c_str(), "tmpfs", 0, nullptr) == 0;
  };
  const auto outcome = test::InChildProcess(mount, [&] {
    EXPECT_EQ(LogicalDriveMask(), before | std::uint32_t{1} << (letter - u'A'));
    EXPECT_EQ(MappedFolder(letter), folder.u16string());
    EXPECT_EQ(DriveTypeOf(std::u16string{letter, u':'}), kDriveRamDisk);
    ASSERT_EQ(::umount(folder.c_str()), 0) << std::strerror(errno);
    // This stands before the next call of LogicalDriveMask on purpose: the mounts have not been
    // read again yet, and still the letter must not pass for the drive that is gone.
    EXPECT_FALSE(DiskAccessible(std::u16string{letter, u':', u'/'}));
    EXPECT_EQ(LogicalDriveMask(), before);
    EXPECT_FALSE(MappedFolder(letter));
  });
  // No outcome means the set-up did not succeed, which skips the test; an outcome of false means
  // the checks in the child failed.
  if (!outcome) GTEST_SKIP() << "cannot mount a file system in a namespace of its own here";
  EXPECT_TRUE(*outcome);
}

}  // namespace
}  // namespace quillmere::platform
