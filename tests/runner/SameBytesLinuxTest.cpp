// Linux: however many threads walk the drives, and however they are scheduled, a comparison
// writes exactly what one thread writes: standard output and error, the report, the log and
// the JSON, line for line and in the same order. Only the clock's readings may differ. The
// trees hold what makes order hard: hostile names, case twins, folders and files that cannot
// be read (permissions taken away from an unprivileged user), a deep chain and a wide folder.
// The wide folder makes each drive large enough that its sort and the matching use threads too.
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "platform/Utf.h"
#include "support/ChildProcess.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kLocked{0};
constexpr fs::perms kListableOnly{0644};

// What a run writes, its clock's readings masked.
struct Written {
  int code = 0;
  std::string out, err, report, log;
};

std::string WithoutClock(const std::string& text) {
  static const std::regex timestamp(R"(\d{1,2} \S+ \d{4} \d{1,2}:\d{2}:\d{2}: )");
  static const std::regex duration(R"(\([\d,. ]+ milliseconds\))");
  return std::regex_replace(std::regex_replace(text, timestamp, "T: "), duration, "(N)");
}

class SameBytesTest : public test::RunnerFixture {
 protected:
  void SetUp() override {
    fs::permissions(work.Path(), fs::perms::all);
    const char* hostile[] = {"line\nbreak",        "tab\tname",      "\x01control",
                             "bad\xFFutf8",        "back\\slash",    "(Not on A) B:x",
                             "Case.txt",           "case.txt",       "\xC3\xA9t\xC3\xA9",
                             "e\xCC\x81t\xC3\xA9", "\xE2\x80\xA8sep"};
    for (const char* name : hostile) {
      first.Write(std::string("hostile/") + name, "a");
      second.Write(std::string("hostile/") + name, name[0] == 'C' ? "bb" : "a");
    }
    second.Write("hostile/CASE.TXT", "c");
    std::string deep = "deep";
    for (int level = 0; level < 40; ++level) {
      deep += "/level" + std::to_string(level);
      first.Write(deep + "/file.txt", "d");
      if (level % 3 != 0) second.Write(deep + "/file.txt", "d");
    }
    // Enough files that the sorts and the matching share them among threads too, with case
    // twins throughout, wherever the threads' shares part.
    for (int k = 0; k < 20000; ++k) {
      const std::string name = "wide/" + std::string(k % 13 ? "f" : "F") + std::to_string(k / 2);
      first.Write(name + ".txt", "w");
      if (k % 7 != 0) second.Write(name + (k % 5 ? ".txt" : ".TXT"), k % 11 ? "w" : "ww");
    }
    std::mt19937 random(7);
    for (int folder = 0; folder < 300; ++folder) {
      const std::string path = "many/" + std::to_string(folder % 17) + "/" + std::to_string(folder);
      for (int files = static_cast<int>(random() % 12); files > 0; --files) {
        const std::string name = path + "/f" + std::to_string(random() % 50);
        first.Write(name, "m");
        if (random() % 5 != 0) second.Write(name, random() % 9 ? "m" : "mm");
      }
    }
    first.Write("locked/deeper/inside.txt", "l");
    second.Write("locked/deeper/inside.txt", "l");
    first.Write("unstatable/one.txt", "u");
    first.Write("unstatable/two.txt", "u");
    second.Write("unstatable/one.txt", "u");
    fs::permissions(first.Path() / "locked", kLocked);
    fs::permissions(second.Path() / "locked" / "deeper", kLocked);
    fs::permissions(first.Path() / "unstatable", kListableOnly);
  }

  void TearDown() override {
    fs::permissions(first.Path() / "locked", fs::perms::owner_all);
    fs::permissions(second.Path() / "locked" / "deeper", fs::perms::owner_all);
    fs::permissions(first.Path() / "unstatable", fs::perms::owner_all);
  }

  // threads empty: as many as the run finds for itself.
  Written RunWith(const std::u16string& threads, bool json) {
    std::vector<std::u16string> args{u"--log=log.txt"};
    if (!threads.empty()) args.push_back(u"--threads=" + threads);
    if (json) args.push_back(u"--format=json");
    args.insert(args.end(), {first.Text(), second.Text()});
    fs::remove(work.Path() / "log.txt");
    Written written;
    written.code = Run(args);
    written.out = WithoutClock(out);
    written.err = WithoutClock(err);
    written.report = WithoutClock(platform::ToUtf8(ReportText()));
    written.log = WithoutClock(platform::ToUtf8(test::Utf16Text(test::ReadBytes("log.txt"))));
    return written;
  }
};

TEST_F(SameBytesTest, AnyNumberOfThreadsWritesWhatOneThreadWrites) {
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [this] {
    for (const bool json : {false, true}) {
      const Written alone = RunWith(u"1", json);
      ASSERT_EQ(alone.code, 2) << alone.err;
      ASSERT_NE(alone.err.find("A:/locked/"), std::string::npos) << alone.err;
      ASSERT_NE(alone.err.find("A:/unstatable/two.txt"), std::string::npos) << alone.err;
      for (const std::u16string threads : {u"2", u"8", u"", u"2", u"8", u"", u"2", u"8"}) {
        SCOPED_TRACE((threads.empty() ? "the default" : platform::ToUtf8(threads)) +
                     (json ? " threads, JSON" : " threads"));
        const Written written = RunWith(threads, json);
        EXPECT_EQ(written.code, alone.code);
        EXPECT_EQ(written.out, alone.out);
        EXPECT_EQ(written.err, alone.err);
        EXPECT_EQ(written.report, alone.report);
        EXPECT_EQ(written.log, alone.log);
      }
    }
  });
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

}  // namespace
}  // namespace quillmere
