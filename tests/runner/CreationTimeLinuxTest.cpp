// Linux: --ignore-creation-time on files whose birth times differ (a birth time cannot be set,
// so the second file is made a second later; Wine gives the last write as the creation time,
// so this cannot be shown there).
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "RunnerFixture.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using CreationTimeTest = test::RunnerFixture;

// The second of file's birth time; 0 where the file system keeps none.
std::int64_t BirthSecond(const fs::path& file) {
  struct statx info {};
  if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME, &info) != 0) return 0;
  return (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : 0;
}

TEST_F(CreationTimeTest, IgnoringCreationTimeMatchesSizeAndLastWriteAlone) {
  const fs::path a = first.Write("file", "same");
  const std::int64_t born = BirthSecond(a);
  if (born == 0) GTEST_SKIP() << "no birth times on this file system";
  // Waits for the next second: the second file's birth time must differ.
  while (std::chrono::system_clock::now() < std::chrono::system_clock::from_time_t(born + 1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // File times come from a coarser clock than the program's, which may still be in the old
  // second: the second file is made again until its birth time has moved on.
  fs::path b = second.Write("file", "same");
  for (int attempt = 0; attempt < 100 && BirthSecond(b) == born; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fs::remove(b);
    b = second.Write("file", "same");
  }
  fs::last_write_time(a, fs::last_write_time(b));
  ASSERT_NE(BirthSecond(b), born);

  EXPECT_EQ(Run({first.Text(), second.Text()}), 1);
  EXPECT_NE(out.find("with different content on drive B = 1\n"), std::string::npos) << out;
  EXPECT_EQ(Run({u"--ignore-creation-time", first.Text(), second.Text()}), 0) << err;
  EXPECT_NE(out.find("with identical content on drive B = 1\n"), std::string::npos) << out;
  // Creation times a second apart are within a tolerance of one.
  if (BirthSecond(b) == born + 1) {
    EXPECT_EQ(Run({u"--time-tolerance=1", first.Text(), second.Text()}), 0) << err;
  }
  // A last write apart is a difference all the same.
  fs::last_write_time(a, fs::last_write_time(b) + std::chrono::seconds(5));
  EXPECT_EQ(Run({u"--ignore-creation-time", first.Text(), second.Text()}), 1);
}

}  // namespace
}  // namespace quillmere
