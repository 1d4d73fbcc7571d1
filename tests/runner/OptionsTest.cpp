// quillmere-compare's options on real trees: looser times, exclusions, where the report and
// the log go, JSON lines, and options combined, each deciding every count, the exit code, the
// report and the JSON alike.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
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

using Json = nlohmann::json;
using Names = std::set<std::string>;

// The reading helpers look at what the latest run left behind: Count and JsonLines at its standard
// output, ReportedWith and Different at its report. Call them before the next Run, and use Count
// on text output, since it looks for the "label = number" lines.
class OptionsTest : public test::RunnerFixture {
 protected:
  // Twins named name on both drives, the second's last write moved by seconds (its creation
  // time too, where the system takes the last write for it, as Wine does).
  void MakeShifted(const std::string& name, int seconds) {
    const fs::path a = first.Path() / name;
    const fs::path b = second.Path() / name;
    test::MakeTwins(a, b, "same");
    // The shift is added to the time read back from the first file, so any rounding by the file
    // system is already in it. A negative number makes the second file the older one.
    fs::last_write_time(b, fs::last_write_time(a) + std::chrono::seconds(seconds));
  }

  // The names of the report's lines that begin with prefix, the separator and the prefix cut.
  Names ReportedWith(const std::string& prefix) const {
    // A set, because the tests ask which names were reported and not in what order.
    Names names;
    for (const std::u16string& line : test::CrLfLines(ReportText())) {
      const std::string text = platform::ToUtf8(line);
      // The prefix "(Different) " has 12 characters, so for "(Different) /late" the cut at 13
      // leaves "late".
      if (text.rfind(prefix, 0) == 0) names.insert(text.substr(prefix.size() + 1));
    }
    return names;
  }
  Names Different() const { return ReportedWith("(Different) "); }

  // The count of a summary line that begins with label.
  std::string Count(const std::string& label) const {
    const std::size_t at = out.find(label + " = ");
    // A missing line gives a word that no expected count equals, so the comparison fails and shows
    // why.
    if (at == std::string::npos) return "none";
    // The 3 is the length of " = ", and the number runs to the end of its line.
    return out.substr(at + label.size() + 3, out.find('\n', at) - at - label.size() - 3);
  }

  std::vector<Json> JsonLines() const { return test::JsonLinesOf(out); }
};

TEST_F(OptionsTest, TimeToleranceAndTheOneHourShiftDecideWhatIsDifferent) {
  // The shifts lie on and just beside the limits: around zero, and around one hour in either
  // direction.
  const std::pair<const char*, int> shifts[] = {
      {"exact", 0},        {"plus2", 2},           {"minus2", -2},      {"plus3", 3},
      {"hour", 3600},      {"hourEarlier", -3600}, {"hourPlus1", 3601}, {"hourMinus1", 3599},
      {"hourPlus2", 3602}, {"hourPlus3", 3603},
  };
  for (const auto& [name, seconds] : shifts) MakeShifted(name, seconds);
  struct Row {
    std::vector<std::u16string> options;
    Names different;
  };
  const Names beyondAnHour = {"hourPlus1", "hourMinus1", "hourPlus2", "hourPlus3"};
  // Limits are inclusive: a tolerance of 2 accepts plus2 but not plus3. The one-hour option also
  // accepts a shift of an hour, and the tolerance applies around it: with 1 second, 3601 and 3599
  // match, but 3602 is two away and differs. A tolerance of 3603 covers every shift in the table.
  const Row rows[] = {
      {{},
       {"plus2", "minus2", "plus3", "hour", "hourEarlier", "hourPlus1", "hourMinus1", "hourPlus2",
        "hourPlus3"}},
      {{u"--time-tolerance=0"},
       {"plus2", "minus2", "plus3", "hour", "hourEarlier", "hourPlus1", "hourMinus1", "hourPlus2",
        "hourPlus3"}},
      {{u"--time-tolerance=2"},
       {"plus3", "hour", "hourEarlier", "hourPlus1", "hourMinus1", "hourPlus2", "hourPlus3"}},
      {{u"--ignore-dst-shift"},
       {"plus2", "minus2", "plus3", "hourPlus1", "hourMinus1", "hourPlus2", "hourPlus3"}},
      {{u"--ignore-dst-shift", u"--time-tolerance=1"},
       {"plus2", "minus2", "plus3", "hourPlus2", "hourPlus3"}},
      {{u"--time-tolerance", u"2", u"--ignore-dst-shift"}, {"plus3", "hourPlus3"}},
      {{u"--time-tolerance=3603"}, {}},
  };
  for (const Row& row : rows) {
    std::vector<std::u16string> args = row.options;
    SCOPED_TRACE(testing::PrintToString(row.different.size()) + " different");
    args.insert(args.end(), {first.Text(), second.Text()});
    // The exit code is 0 just for the row that leaves no differences.
    EXPECT_EQ(Run(args), row.different.empty() ? 0 : 1) << err;
    EXPECT_EQ(Different(), row.different);
    EXPECT_EQ(Count("Files on drive A with different content on drive B"),
              std::to_string(row.different.size()));
    // Every pair is either identical or different, so the two counts must add up to the ten pairs
    // made.
    EXPECT_EQ(Count("Files on drive A with identical content on drive B"),
              std::to_string(std::size(shifts) - row.different.size()));
  }
}

TEST_F(OptionsTest, ExcludedFoldersAndFilesAreLeftOutOfBothDrivesAndTheCounts) {
  // "cache" is a folder on A and a file on B, in two places each; "Keep" stays.
  first.Write("cache/inner.txt", "a");
  first.Write("sub/Cache/deep/inner.txt", "a");
  second.Write("cache", "b");
  second.Write("sub/CACHE", "b");
  first.Write("notes.tmp", "a");
  second.Write("sub/x.tmp", "b");
  test::MakeTwins(first.Path() / "keep", second.Path() / "Keep", "k");
  struct Row {
    std::vector<std::u16string> options;
    std::string onA, onB, onlyA, onlyB;
  };
  const Row rows[] = {
      {{}, "4", "4", "3", "3"},
      {{u"--exclude=**/cache"}, "2", "2", "1", "1"},
      // One name matches at any depth; a "/" in front anchors it at the root.
      {{u"--exclude=cache"}, "2", "2", "1", "1"},
      {{u"--exclude=/cache"}, "3", "3", "2", "2"},
      // A trailing "/" leaves out A's folders and keeps B's files of that name.
      {{u"--exclude=cache/"}, "2", "4", "1", "3"},
      {{u"--exclude=**/cache", u"--exclude=*.tmp"}, "1", "1", "0", "0"},
      {{u"--exclude=**/cache", u"--exclude=**/*.TMP"}, "1", "1", "0", "0"},
      {{u"--exclude", u"**/KEEP", u"--exclude=**/cache", u"--exclude=**/*.tmp"},
       "0",
       "0",
       "0",
       "0"},
  };
  for (const Row& row : rows) {
    std::vector<std::u16string> args = row.options;
    SCOPED_TRACE(testing::PrintToString(args.size()) + " options, " + row.onA + " on A");
    args.insert(args.end(), {first.Text(), second.Text()});
    const bool differences = row.onlyA != "0" || row.onlyB != "0";
    EXPECT_EQ(Run(args), differences ? 1 : 0) << err;
    EXPECT_EQ(Count("Files processed on drive A"), row.onA);
    EXPECT_EQ(Count("Files processed on drive B"), row.onB);
    EXPECT_EQ(Count("Files on drive A not on drive B"), row.onlyA);
    EXPECT_EQ(Count("Files on drive B not on drive A"), row.onlyB);
    EXPECT_EQ(ReportedWith("(Not on B) A:").size(), std::stoul(row.onlyA));
  }
}

// A user's ignore file works as --exclude-from: one pattern a line, a byte-order mark, blank
// lines, "#" comments and unkept trailing spaces left out; a pattern that matched nothing, and
// patterns that left no file at all, are warned of.
TEST_F(OptionsTest, PatternsComeFromAFileAndThoseThatMatchNothingAreWarnedOf) {
  first.Write("a.tmp", "a");
  first.Write("keep.tmp", "a");
  first.Write("cache/inner.txt", "a");
  test::MakeTwins(first.Path() / "same", second.Path() / "same", "x");
  // Saved by an editor that puts a byte-order mark in front.
  work.Write("ignore",
             "\xEF\xBB\xBF# what a build leaves\n\n*.tmp\r\ncache/   \n!keep.tmp\nnot-here\n");
  ASSERT_EQ(Run({u"--no-log", u"--exclude-from=ignore", first.Text(), second.Text()}), 1) << err;
  EXPECT_EQ(Count("Files processed on drive A"), "2");
  EXPECT_EQ(ReportedWith("(Not on B) A:"), Names{"keep.tmp"});
  EXPECT_EQ(err, "quillmere-compare: --exclude=not-here matched nothing\n");

  ASSERT_EQ(Run({u"--no-log", u"--exclude=*", first.Text(), second.Text()}), 0) << err;
  EXPECT_EQ(err, "quillmere-compare: the patterns left no file on either drive\n");

  EXPECT_EQ(Run({u"--exclude-from=missing", first.Text(), second.Text()}), 2);
  EXPECT_NE(err.find("cannot read exclude file: missing"), std::string::npos) << err;
}

// Whether the program's own log beside it is left alone is tried on a copy of the program.
TEST_F(OptionsTest, ReportAndLogGoWhereTheyAreTold) {
  test::MakeTwins(first.Path() / "same", second.Path() / "same", "x");
  const fs::path report = work.Path() / "mine.txt";
  const fs::path log = work.Path() / "my.log";
  // The report is given as a relative name after "=", the log as a full path in an argument of its
  // own. The relative name must end up in the work folder.
  ASSERT_EQ(Run({u"--report=mine.txt", u"--log", log.u16string(), first.Text(), second.Text()}), 0)
      << err;
  // The named report replaces the usual one and is not written in addition to it.
  EXPECT_FALSE(fs::exists(ReportFile()));
  const test::Utf16File reportFile = test::ReadUtf16File(report);
  ASSERT_TRUE(reportFile.read);
  EXPECT_TRUE(reportFile.byteOrderMark && reportFile.whole);
  EXPECT_EQ(reportFile.lines.at(1), u"\tNo differences were detected.");
  const test::Utf16File logFile = test::ReadUtf16File(log);
  // Stops here if the log is not whole, before its last line is taken.
  ASSERT_TRUE(logFile.byteOrderMark && logFile.whole);
  EXPECT_NE(platform::ToUtf8(logFile.lines.back()).find(": Finished("), std::string::npos);

  EXPECT_EQ(Run({u"--no-log", first.Text(), second.Text()}), 0) << err;
  // Leaving out the log does not leave out the report, which was absent from its usual place until
  // this run.
  EXPECT_TRUE(fs::exists(ReportFile()));

  // A report or a log that cannot be created stops the run, as the usual ones do.
  EXPECT_EQ(Run({u"--report=missing/r.txt", first.Text(), second.Text()}), 2);
  // The text is matched up to the folder's name, so the path separator and the system's reason may
  // vary.
  EXPECT_NE(err.find("Could not create: missing"), std::string::npos) << err;
  EXPECT_EQ(Run({u"--log=missing/l.txt", first.Text(), second.Text()}), 2);
  EXPECT_NE(err.find("Could not create: missing"), std::string::npos) << err;
}

// The line after the pair's first names the folders as given and every option in force, in the
// log and on standard output, so that each block of the log tells what it compared.
TEST_F(OptionsTest, TheFoldersAndTheOptionsInForceAreRecorded) {
  const fs::path log = work.Path() / "my.log";
  const std::u16string expected = u": Drive A is folder " + first.Text() + u", drive B is folder " +
                                  second.Text() +
                                  u"; options: --ignore-creation-time --time-tolerance=2 "
                                  u"--exclude=**/a<U+000A>b --log=" +
                                  log.u16string() + u".";
  ASSERT_EQ(Run({u"--time-tolerance=2", u"--exclude=**/a\nb", u"--log", log.u16string(),
                 u"--ignore-creation-time", first.Text(), second.Text()}),
            0)
      << err;
  const test::Utf16File logFile = test::ReadUtf16File(log);
  ASSERT_TRUE(logFile.read && logFile.lines.size() > 1);
  EXPECT_NE(logFile.lines[0].find(u": Preparing to compare "), std::u16string::npos);
  EXPECT_EQ(logFile.lines[1].substr(logFile.lines[1].find(u": Drive A")), expected);
  EXPECT_NE(out.find(platform::ToUtf8(expected) + "\n"), std::string::npos) << out;

  ASSERT_EQ(Run({u"--no-log", first.Text(), second.Text()}), 0) << err;
  EXPECT_NE(out.find("; options: --no-log.\n"), std::string::npos) << out;
}

// --report=- prints the report on standard output in UTF-8, one line each, for grep and the
// like; the status lines then go to standard error. --no-report writes none at all.
TEST_F(OptionsTest, TheReportGoesToStandardOutputOrNowhereWhenAsked) {
  first.Write("changed.txt", "1");
  second.Write("changed.txt", "22");
  test::MakeTwins(first.Path() / "same", second.Path() / "same", "x");
  const std::string sep(1, static_cast<char>(platform::kPathSeparator));
  ASSERT_EQ(Run({u"--report=-", u"--no-log", first.Text(), second.Text()}), 1) << err;
  EXPECT_FALSE(fs::exists(ReportFile()));
  EXPECT_NE(out.find(": Searching for differences between "), std::string::npos) << out;
  EXPECT_NE(out.find("\n(Different) " + sep + "changed.txt\nFiles processed on drive A = 2\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find('\r'), std::string::npos);
  EXPECT_EQ(out.find(": Preparing to compare "), std::string::npos) << out;
  EXPECT_NE(err.find(": Preparing to compare "), std::string::npos) << err;
  EXPECT_NE(err.find("Files on drive A with different content on drive B = 1\n"), std::string::npos)
      << err;

  ASSERT_EQ(Run({u"--no-report", u"--no-log", first.Text(), second.Text()}), 1) << err;
  EXPECT_FALSE(fs::exists(ReportFile()));
  EXPECT_NE(out.find("Files on drive A with different content on drive B = 1\n"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("(Different)"), std::string::npos) << out;

  EXPECT_EQ(Run({u"--report=-", u"--format=json", first.Text(), second.Text()}), 2);
  EXPECT_NE(err.find("--report=- and --format=json cannot both write to standard output"),
            std::string::npos)
      << err;
}

TEST_F(OptionsTest, JsonGivesOneObjectPerOutcomeAndTheCountsInsteadOfStatusLines) {
  first.Write("only-a.txt", "a");
  second.Write("sub/only-b.txt", "b");
  first.Write("changed.txt", "1");
  second.Write("changed.txt", "22");
  MakeShifted("late", 2);
  test::MakeTwins(first.Path() / "same", second.Path() / "same", "x");
  ASSERT_EQ(Run({u"--format=json", u"--no-log", first.Text(), second.Text()}), 1) << err;
  EXPECT_EQ(err, "");
  const std::vector<Json> lines = JsonLines();
  ASSERT_EQ(lines.size(), 7u) << out;
  // First what is compared: the folders as given, the options in force, the version.
  EXPECT_EQ(lines.front(), Json({{"kind", "comparison"},
                                 {"version", QUILLMERE_VERSION},
                                 {"a", platform::ToUtf8(first.Text())},
                                 {"b", platform::ToUtf8(second.Text())},
                                 {"options", {"--no-log", "--format=json"}}}));
  const std::string sep(1, static_cast<char>(platform::kPathSeparator));
  std::set<std::pair<std::string, std::string>> outcomes;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const Json& line = lines[i];
    outcomes.insert({line.at("kind").get<std::string>(), line.at("path").get<std::string>()});
    const std::string kind = line.at("kind");
    for (const char* side : {"a", "b"}) {
      SCOPED_TRACE(kind + " " + side);
      const bool absent =
          (kind == "only-on-a" && side[0] == 'b') || (kind == "only-on-b" && side[0] == 'a');
      ASSERT_EQ(line.at(side).is_null(), absent);
      if (absent) continue;
      EXPECT_TRUE(line.at(side).at("size").is_number_unsigned());
      for (const char* time : {"creationTime", "lastWriteTime"}) {
        const std::string text = line.at(side).at(time);
        EXPECT_EQ(text.size(), 20u) << text;
        EXPECT_EQ(text.substr(10, 1) + text.substr(19), "TZ") << text;
      }
    }
  }
  const std::set<std::pair<std::string, std::string>> expected = {
      {"only-on-a", sep + "only-a.txt"},  {"only-on-b", sep + "sub" + sep + "only-b.txt"},
      {"different", sep + "changed.txt"}, {"different", sep + "late"},
      {"identical", sep + "same"},
  };
  EXPECT_EQ(outcomes, expected);
  const Json summary = {{"kind", "summary"}, {"filesOnA", 4}, {"filesOnB", 4}, {"identical", 1},
                        {"different", 2},    {"onlyOnA", 1},  {"onlyOnB", 1},  {"unreadable", 0}};
  EXPECT_EQ(lines.back(), summary);

  // The two seconds apart show in the times, and the tolerance makes the pair identical in the
  // JSON as in the counts.
  for (const Json& line : lines) {
    if (line.value("path", "") != sep + "late") continue;
    EXPECT_NE(line.at("a").at("lastWriteTime"), line.at("b").at("lastWriteTime"));
  }
  ASSERT_EQ(Run({u"--format=json", u"--time-tolerance=2", first.Text(), second.Text()}), 1);
  EXPECT_EQ(JsonLines().back().at("identical"), 2);
  EXPECT_EQ(JsonLines().back().at("different"), 1);
  EXPECT_EQ(Different(), Names({"changed.txt"}));
}

TEST_F(OptionsTest, TheJsonTimesAreTheFilesTimesInUtc) {
  const fs::path file = first.Write("dated", "d");
  second.Write("other", "o");
  // 2024-07-01 12:00:00 UTC, as the file clock counts it.
  const std::chrono::sys_seconds utc =
      std::chrono::sys_days{std::chrono::year{2024} / 7 / 1} + std::chrono::hours(12);
  // The file clock's epoch depends on the library, so the time is converted from the system clock
  // and not counted by hand.
  fs::last_write_time(file, fs::file_time_type::clock::from_sys(utc));
  ASSERT_EQ(Run({u"--format=json", u"--no-log", first.Text(), second.Text()}), 1) << err;
  for (const Json& line : JsonLines()) {
    // The object for "other" has null under "a", and the summary has no such key, so both are
    // passed over.
    if (line.at("kind") == "only-on-a") {
      EXPECT_EQ(line.at("a").at("lastWriteTime"), "2024-07-01T12:00:00Z");
    }
  }
}

TEST_F(OptionsTest, OptionsCombinedDecideTheCountsTheExitCodeTheReportAndTheJsonAlike) {
  // "fat" is within the tolerance. "summer" needs two options together, being one second past the
  // hour, and "off" is beyond both.
  MakeShifted("fat", 2);
  MakeShifted("summer", 3601);
  MakeShifted("off", 5);
  // A folder on A and a file on B share a name, and the pattern in capitals must leave out both.
  // Three files remain on each drive.
  first.Write("tmp/a.o", "a");
  second.Write("tmp", "b");
  const std::vector<std::u16string> options = {u"--time-tolerance=2", u"--ignore-dst-shift",
                                               u"--ignore-creation-time", u"--exclude=**/TMP"};
  std::vector<std::u16string> text = options;
  text.insert(text.end(), {first.Text(), second.Text()});
  EXPECT_EQ(Run(text), 1) << err;
  EXPECT_EQ(Different(), Names({"off"}));
  EXPECT_EQ(Count("Files on drive A with identical content on drive B"), "2");
  EXPECT_EQ(Count("Files processed on drive A"), "3");

  std::vector<std::u16string> json = text;
  // The JSON run repeats the same options and folders, so any change in the counts would come from
  // the format alone.
  json.insert(json.begin(), u"--format=json");
  EXPECT_EQ(Run(json), 1) << err;
  const Json summary = JsonLines().back();
  EXPECT_EQ(summary.at("identical"), 2);
  EXPECT_EQ(summary.at("different"), 1);
  EXPECT_EQ(summary.at("filesOnA"), 3);
  EXPECT_EQ(summary.at("onlyOnA"), 0);
  // The report is still written as text lines under --format=json and names the same file as
  // before.
  EXPECT_EQ(Different(), Names({"off"}));
}

}  // namespace
}  // namespace quillmere
