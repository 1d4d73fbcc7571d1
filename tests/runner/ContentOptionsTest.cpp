// --content and --verify on real trees: the bytes decide where they are read, for the counts,
// the exit code, the report and the JSON alike; the time options do nothing beside --content;
// and --verify names how many files its attributes could not tell from damaged copies.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "JsonOutput.h"
#include "RunnerFixture.h"
#include "platform/Path.h"
#include "platform/Utf.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using Differs = std::map<std::string, std::vector<std::string>>;

class ContentOptionsTest : public test::RunnerFixture {
 protected:
  void SetUp() override {
    // Alike in every attribute: the same bytes, and bytes that differ in the middle.
    test::MakeTwins(first.Path() / "same", second.Path() / "same", "0123456789");
    test::MakeTwins(first.Path() / "damaged", second.Path() / "damaged", "0123456789");
    test::MakeTwins(first.Path() / "keep.log", second.Path() / "keep.log", "ab");
    Rewrite(second.Path() / "damaged", "01234X6789");
    Rewrite(second.Path() / "keep.log", "ba");
    // The same bytes, written two hours apart; bytes of another length.
    test::MakeTwins(first.Path() / "moved", second.Path() / "moved", "moved bytes");
    fs::last_write_time(second.Path() / "moved",
                        fs::last_write_time(first.Path() / "moved") + std::chrono::hours(2));
    test::MakeTwins(first.Path() / "longer", second.Path() / "longer", "abc");
    Rewrite(second.Path() / "longer", "abcd");
  }

  // New bytes, the file's last-write time kept.
  static void Rewrite(const fs::path& file, const std::string& bytes) {
    const fs::file_time_type written = fs::last_write_time(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    fs::last_write_time(file, written);
  }

  // A file's RelativePath, as the JSON and the report spell it.
  static std::string Path(const std::string& name) {
    return std::string(1, static_cast<char>(platform::kPathSeparator)) + name;
  }

  // What each different file differs in, as the JSON says.
  Differs RunJson(std::vector<std::u16string> args, int code) {
    args.insert(args.end(), {u"--no-log", u"--no-report", u"--format=json"});
    args.insert(args.end(), {first.Text(), second.Text()});
    EXPECT_EQ(Run(args), code) << err;
    Differs differs;
    for (const nlohmann::json& line : test::JsonLinesOf(out)) {
      if (line["kind"] == "different") differs[line["path"]] = line["differs"];
    }
    return differs;
  }
};

TEST_F(ContentOptionsTest, ContentComparesSizeAndBytesAndNoTime) {
  const Differs expected = {
      {Path("damaged"), {"content"}}, {Path("keep.log"), {"content"}}, {Path("longer"), {"size"}}};
  for (const std::vector<std::u16string>& options :
       {std::vector<std::u16string>{u"--content"},
        {u"--content", u"--time-tolerance=1", u"--ignore-creation-time", u"--ignore-dst-shift"}}) {
    SCOPED_TRACE(testing::PrintToString(options.size()));
    EXPECT_EQ(RunJson(options, 1), expected) << out;
    // The time options shape nothing here, and are not said to.
    EXPECT_NE(out.find(R"("options":["--content","--no-report","--no-log","--format=json"])"),
              std::string::npos)
        << out;
  }
  EXPECT_EQ(RunJson({u"--content", u"--exclude=*.log"}, 1),
            (Differs{{Path("damaged"), {"content"}}, {Path("longer"), {"size"}}}));
  fs::remove(second.Path() / "damaged");
  fs::remove(second.Path() / "keep.log");
  fs::remove(second.Path() / "longer");
  fs::remove(first.Path() / "damaged");
  fs::remove(first.Path() / "keep.log");
  fs::remove(first.Path() / "longer");
  EXPECT_EQ(RunJson({u"--content"}, 0), Differs{});
}

TEST_F(ContentOptionsTest, VerifyReadsWhatTheRuleCallsIdenticalAndCountsTheDamaged) {
  Differs differs = RunJson({u"--verify"}, 1);
  // Its times apart, the moved file is never read (and where the system takes its last write
  // for its creation, it differs in that too).
  ASSERT_EQ(differs.count(Path("moved")), 1u) << out;
  EXPECT_EQ(differs[Path("moved")].back(), "lastWriteTime");
  differs.erase(Path("moved"));
  EXPECT_EQ(differs, (Differs{{Path("damaged"), {"content"}},
                              {Path("keep.log"), {"content"}},
                              {Path("longer"), {"size"}}}))
      << out;
  EXPECT_NE(err.find("quillmere-compare: 2 of 3 files whose attributes agree differ in their "
                     "bytes\n"),
            std::string::npos)
      << err;
  // The report and the counts say the same.
  EXPECT_EQ(Run({u"--verify", u"--no-log", first.Text(), second.Text()}), 1);
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 1\n"), std::string::npos)
      << out;
  EXPECT_NE(ReportText().find(u"(Different) " + platform::FromUtf8(Path("damaged")) + u"\r\n"),
            std::u16string::npos);
  EXPECT_NE(out.find("options: --verify --no-log."), std::string::npos) << out;
}

TEST_F(ContentOptionsTest, ContentAndVerifyExcludeEachOther) {
  EXPECT_EQ(Run({u"--content", u"--verify", first.Text(), second.Text()}), 2);
  EXPECT_NE(err.find("--content and --verify cannot both be given"), std::string::npos) << err;
}

}  // namespace
}  // namespace quillmere
