// Linux: --ignore-creation-time on files whose birth times differ (a birth time cannot be set,
// so the second file is made a second later; Wine gives the last write as the creation time,
// so this cannot be shown there).
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "JsonOutput.h"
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

// Copies of "file" in both folders, born in different seconds, written at the same time; false
// where the file system keeps no birth times.
bool MakeCopiesBornApart(test::TempFolder& first, test::TempFolder& second) {
  const fs::path a = first.Write("file", "same");
  const std::int64_t born = BirthSecond(a);
  if (born == 0) return false;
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
  EXPECT_NE(BirthSecond(b), born);
  return true;
}

TEST_F(CreationTimeTest, IgnoringCreationTimeMatchesSizeAndLastWriteAlone) {
  if (!MakeCopiesBornApart(first, second)) GTEST_SKIP() << "no birth times on this file system";
  const fs::path a = first.Path() / "file";
  const fs::path b = second.Path() / "file";
  const std::int64_t born = BirthSecond(a);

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

// Each different file's path and what it differs in, from the JSON lines printed.
using Differing = std::map<std::string, nlohmann::json>;
Differing DifferingAttributes(const std::string& printed) {
  Differing differing;
  for (const nlohmann::json& line : test::JsonLinesOf(printed)) {
    if (line["kind"] == "different") differing[line["path"]] = line["differs"];
  }
  return differing;
}

// A copy that differs in its creation time alone is named as such, in the JSON and in a line
// after the run that says what compares without it; under that option only what differs then
// is named.
TEST_F(CreationTimeTest, FilesThatDifferOnlyInCreationTimeAreSaidToAndWhatToDo) {
  if (!MakeCopiesBornApart(first, second)) GTEST_SKIP() << "no birth times on this file system";
  first.Write("grown", "a");
  second.Write("grown", "abc");
  EXPECT_EQ(Run({u"--format=json", first.Text(), second.Text()}), 1);
  Differing differing = DifferingAttributes(out);
  EXPECT_EQ(differing["/file"], nlohmann::json({"creationTime"}));
  // The two "grown" may be born a second apart too; their sizes are apart for sure.
  EXPECT_EQ(differing["/grown"].front(), "size");
  EXPECT_EQ(err,
            "quillmere-compare: 1 of 2 different files differ only in creation time (copies made "
            "on Linux never keep theirs); --ignore-creation-time compares size and last write "
            "only\n");

  EXPECT_EQ(Run({first.Text(), second.Text()}), 1);
  EXPECT_NE(out.find("\nFiles on drive A that differ from drive B only in creation time = 1\n"),
            std::string::npos)
      << out;

  fs::last_write_time(first.Path() / "grown",
                      fs::last_write_time(second.Path() / "grown") + std::chrono::seconds(5));
  EXPECT_EQ(Run({u"--format=json", u"--ignore-creation-time", first.Text(), second.Text()}), 1);
  differing = DifferingAttributes(out);
  EXPECT_EQ(differing, (Differing{{"/grown", {"size", "lastWriteTime"}}}));
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillmere
