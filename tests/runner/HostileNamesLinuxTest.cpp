// Linux names that hold line breaks, TABs and bytes that are not UTF-8: whatever they hold,
// each outcome is one well-formed line of the report, and no name forges another line.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "JsonOutput.h"
#include "RunnerFixture.h"
#include "catalogue/ListFilesRecursive.h"
#include "output/ErrorReport.h"
#include "output/TextOutput.h"
#include "platform/Utf.h"
#include "support/ChildProcess.h"
#include "support/DriveScope.h"
#include "support/DriveWalking.h"
#include "support/TestBench.h"
#include "support/Utf16File.h"
#include "support/WellFormedText.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using HostileNamesTest = test::RunnerFixture;

// The report's difference lines, sorted.
std::vector<std::u16string> DifferenceLines(const std::u16string& report) {
  std::vector<std::u16string> found;
  for (const std::u16string& line : test::CrLfLines(report)) {
    if (line.rfind(u"(", 0) == 0) found.push_back(line);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Where a reader that splits lines by Unicode's rules (Python's str.splitlines, many editors and
// log viewers) ends a line: CR, LF, VT, FF, U+001C..U+001E, NEL and the line and paragraph
// separators.
constexpr std::u16string_view kUnicodeLineBreaks = u"\r\n\v\f\x1C\x1D\x1E\u0085\u2028\u2029";

bool IsOneUnicodeLine(std::u16string_view line) {
  return line.find_first_of(kUnicodeLineBreaks) == std::u16string_view::npos;
}

// What the program printed, as UTF-16 lines split at LF only.
std::vector<std::u16string> PrintedLines(const std::string& printed) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(platform::FromUtf8(printed.substr(start, end - start)));
  }
  return lines;
}

TEST_F(HostileNamesTest, EachOutcomeIsOneEscapedLineAndNoNameForgesOne) {
  first.Write("x\r\n(Not on A) B:/forged.txt", "a");
  first.Write("bad\xFF.txt", "a");
  first.Write("half\xC3.txt", "a");
  first.Write("<U+000A>.txt", "a");
  first.Write("\n.txt", "a");
  first.Write("tab\there.txt", "a");
  second.Write("tab\there.txt", "bb");
  second.Write("caf\xC3\xA9\x01.txt", "b");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 1) << err;

  const std::u16string report = ReportText();
  EXPECT_TRUE(test::IsWellFormedUtf16(report));
  for (const std::u16string& line : test::CrLfLines(report)) {
    SCOPED_TRACE(platform::ToUtf8(line));
    EXPECT_EQ(line.find_first_of(u"\r\n"), std::u16string::npos);
  }
  std::vector<std::u16string> expected = {
      u"(Not on B) A:/x<U+000D><U+000A>(Not on A) B:/forged.txt",
      u"(Not on B) A:/bad<0xFF>.txt",
      u"(Not on B) A:/half<0xC3>.txt",
      u"(Not on B) A:/<U+003C>U+000A>.txt",
      u"(Not on B) A:/<U+000A>.txt",
      u"(Different) /tab<U+0009>here.txt",
      u"(Not on A) B:/caf\u00E9<U+0001>.txt",
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DifferenceLines(report), expected);
  EXPECT_NE(report.find(u"\r\nFiles on drive A not on drive B = 5\r\n"), std::u16string::npos);
}

// Every name goes into the JSON as the report writes it, escapes and all: each line parses
// back (nlohmann refuses text that is not UTF-8) to the report's own path.
TEST_F(HostileNamesTest, JsonPathsAreTheReportsEscapedPathsAndSurviveTheRoundTrip) {
  const char* const names[] = {
      "x\r\n{\"kind\":\"forged\"}", "bad\xFF.txt", "half\xC3.txt",  "<U+000A>.txt",
      "quote\"and\\back",           "tab\there",   "del\x7F<0x41>", "caf\xC3\xA9\x01.txt",
  };
  for (const char* name : names) {
    first.Write(name, "a");
    second.Write(name, "bb");
  }
  first.Write(
      "only\x80"
      "a",
      "a");
  ASSERT_EQ(Run({u"--format=json", first.Text(), second.Text()}), 1) << err;
  std::vector<std::u16string> fromJson;
  for (const nlohmann::json& line : test::JsonLinesOf(out)) {
    if (line.at("kind") == "summary" || line.at("kind") == "comparison") continue;
    const std::string prefix = line.at("kind") == "different" ? "(Different) " : "(Not on B) A:";
    fromJson.push_back(platform::FromUtf8(prefix + line.at("path").get<std::string>()));
  }
  std::sort(fromJson.begin(), fromJson.end());
  EXPECT_EQ(fromJson.size(), std::size(names) + 1);
  EXPECT_EQ(fromJson, DifferenceLines(ReportText()));
}

// Names with NEL, the line and paragraph separators and other C1 controls, and a name that
// reads as NEL's escape: each outcome is one line of the report and of the JSON, even for a
// reader that splits lines by Unicode's rules, and the two look-alike names stay apart.
TEST_F(HostileNamesTest, UnicodeLineBreaksInNamesAreEscapedInTheReportAndTheJson) {
  first.Write("a\u2028(Not on B) A:/x", "a");
  first.Write("\u0085", "a");
  first.Write("<U+0085>", "a");
  first.Write("p\u2029\u009B31m.txt", "a");
  second.Write("b.txt", "b");
  // In the order of their code units, as the lines are compared below.
  const std::vector<std::u16string> onlyOnA = {
      u"/<U+003C>U+0085>",
      u"/<U+0085>",
      u"/a<U+2028>(Not on B) A:/x",
      u"/p<U+2029><U+009B>31m.txt",
  };

  EXPECT_EQ(Run({first.Text(), second.Text()}), 1) << err;
  const std::u16string report = ReportText();
  for (const std::u16string& line : test::CrLfLines(report)) {
    SCOPED_TRACE(platform::ToUtf8(line));
    EXPECT_TRUE(IsOneUnicodeLine(line));
  }
  std::vector<std::u16string> expected = {u"(Not on A) B:/b.txt"};
  for (const std::u16string& path : onlyOnA) expected.push_back(u"(Not on B) A:" + path);
  EXPECT_EQ(DifferenceLines(report), expected);

  ASSERT_EQ(Run({u"--format=json", u"--no-log", first.Text(), second.Text()}), 1) << err;
  for (const std::u16string& line : PrintedLines(out)) {
    SCOPED_TRACE(platform::ToUtf8(line));
    EXPECT_TRUE(IsOneUnicodeLine(line));
  }
  std::vector<std::u16string> fromJson;
  for (const nlohmann::json& line : test::JsonLinesOf(out)) {
    if (line.at("kind") == "only-on-a") {
      fromJson.push_back(platform::FromUtf8(line.at("path").get<std::string>()));
    }
  }
  std::sort(fromJson.begin(), fromJson.end());
  EXPECT_EQ(fromJson, onlyOnA);
}

// A folder that can be listed but not searched, by a user whom permissions stop: the error line
// that names its file goes to standard output as one line with the escapes.
TEST_F(HostileNamesTest, ErrorLineOnStandardOutputEscapesUnicodeLineBreaks) {
  const fs::path folder = first.Write("r\u2028(Not on B) A:/f\u0085.txt", "a").parent_path();
  second.Write("b.txt", "b");
  fs::permissions(work.Path(), fs::perms::all);
  fs::permissions(folder, fs::perms{0644});
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [this] {
    EXPECT_EQ(Run({u"--no-log", first.Text(), second.Text()}), 2) << err;
    const std::vector<std::u16string> lines = PrintedLines(out);
    for (const std::u16string& line : lines) {
      SCOPED_TRACE(platform::ToUtf8(line));
      EXPECT_TRUE(IsOneUnicodeLine(line));
    }
    const std::u16string named = u"A:/r<U+2028>(Not on B) A:/f<U+0085>.txt";
    const auto at = std::find(lines.begin(), lines.end(), named);
    ASSERT_NE(at, lines.end()) << out;
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(at[1], u"\tError Message(13): " + FormatApiError(EACCES));
  });
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

TEST_F(HostileNamesTest, FolderNamedInAnArgumentIsEchoedOnOneLine) {
  const fs::path folder = first.MakeFolder("twice\n(Not on A) B:\x7F");
  EXPECT_EQ(Run({folder.u16string(), folder.u16string()}), 2);
  EXPECT_EQ(err, "quillmere-compare: the same folder twice: " + first.Path().string() +
                     "/twice<U+000A>(Not on A) B:<U+007F>\n");
}

// A folder that is gone by the time the walk opens it (removed once its parent listed it) cannot be
// listed, whoever runs the test.
TEST(HostileNameErrorTest, FolderThatCannotBeListedIsNamedEscaped) {
  test::TempFolder drive, files;
  const std::u16string doomedName = u"gone\x01\r\n(Not on A) B:";
  const fs::path doomed = drive.MakeFolder(platform::ToUtf8(doomedName));
  const test::DriveScope driveQ(u'Q', drive.Text());
  test::TestBench bench;
  bench.context.entryListed = [&](const platform::FindRecord& record) {
    if (record.FileName == doomedName) fs::remove_all(doomed);
  };
  const auto create = [&files](const char* name) {
    return platform::OpenForWriting((files.Path() / name).u16string(),
                                    platform::OpenMode::CreateAlways);
  };
  bench.output.SetLog(create("log.txt"));
  bench.output.SetReport(create("report.txt"));
  DriveCatalogue catalogue;
  EXPECT_EQ(test::WalkDrive(u"Q:/", catalogue, bench.context), WalkOutcome::Walked);
  bench.output.CloseLog();
  bench.output.CloseReport();

  const std::u16string shown = u"Q:/gone<U+0001><U+000D><U+000A>(Not on A) B:/";
  ASSERT_EQ(bench.StatusLines().size(), 2u);
  EXPECT_EQ(bench.StatusLines()[0], shown);
  EXPECT_EQ(bench.StatusLines()[1].rfind(u"\tError Message(", 0), 0u);
  for (const char* file : {"log.txt", "report.txt"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(test::ReadBytes(files.Path() / file),
              test::Utf16LeLine(shown) + test::Utf16LeLine(bench.StatusLines()[1]));
  }
}

}  // namespace
}  // namespace quillmere
