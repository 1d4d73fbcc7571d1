// The command-line comparison on two fixture trees: report, standard output, exit codes.
#include <filesystem>

#include "RunnerFixture.h"
#include "output/ErrorReport.h"
#include "platform/HeldFolder.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "platform/Utf.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Drops the timestamp that opens a status line, keeping the message from ": " on.
std::string WithoutTimestamps(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts, and gets one in the result.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const std::size_t colon = line.find(": ");
    // Only a line that starts with a digit from 1 to 9 is cut, so difference lines, counts and
    // error lines that start with a TAB stay whole even if they hold ": ". A colon found means the
    // line is not empty, which makes line[0] valid.
    if (colon != std::string::npos && line[0] >= '1' && line[0] <= '9') line = line.substr(colon);
    // Splitting at LF leaves the CR of a report line in place, so "\r\n" can still be searched for
    // in the result.
    out += line + "\n";
    start = end + 1;
  }
  return out;
}

using CompareFoldersTest = test::RunnerFixture;

TEST_F(CompareFoldersTest, IdenticalTreesExitZero) {
  test::MakeTwins(first.Path() / "same.txt", second.Path() / "same.txt", "x");
  test::MakeTwins(first.Path() / "sub" / "twin.txt", second.Path() / "sub" / "twin.txt", "yy");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 0);
  // The report is UTF-16LE and is searched as raw bytes for the encoded line; standard output is
  // UTF-8 with plain LF.
  const std::string report = test::ReadBytes(ReportFile());
  EXPECT_NE(report.find(test::Utf16LeLine(u"\tNo differences were detected.")), std::string::npos);
  EXPECT_NE(out.find("Files on drive A with identical content on drive B = 2\n"), std::string::npos)
      << out;
}

TEST_F(CompareFoldersTest, DifferencesExitOneWithTheReport) {
  // The names differ in case alone and must still be paired: this is the one identical file
  // counted below.
  test::MakeTwins(first.Path() / "same.txt", second.Path() / "SAME.TXT", "x");
  first.Write("only-a/file.txt", "a");
  second.Write("changed.txt", "bb");
  // One byte against two, so the pair differs whatever its file times are.
  first.Write("changed.txt", "b");
  EXPECT_EQ(Run({first.Text(), second.Text()}), 1);

  const char sep = static_cast<char>(platform::kPathSeparator);
  const std::string report = test::ReadBytes(ReportFile());
  ASSERT_GE(report.size(), 2u);
  // The byte order mark of UTF-16LE.
  EXPECT_EQ(report.substr(0, 2), "\xFF\xFE");
  const std::string lines = WithoutTimestamps(platform::ToUtf8(ReportText()));
  // The first line names both temporary folders, so only its start can be checked; the rest is the
  // same on each run and is compared whole.
  const std::string header = lines.substr(0, lines.find("\r\n"));
  EXPECT_EQ(header.find(": Searching for differences between "), 0u) << header;
  const std::string body = lines.substr(lines.find("\r\n") + 2);
  // The counts must add up: A's 3 files are 1 identical, 1 different and 1 not on B, and B's 2 are
  // the same identical and different ones with none of its own.
  EXPECT_EQ(body, std::string("(Different) ") + sep + "changed.txt\r\n" + "(Not on B) A:" + sep +
                      "only-a" + sep + "file.txt\r\n" +
                      "Files processed on drive A = 3\r\n"
                      "Files processed on drive B = 2\r\n"
                      "Files on drive A with identical content on drive B = 1\r\n"
                      "Files on drive A with different content on drive B = 1\r\n"
                      "Files on drive A not on drive B = 1\r\n"
                      "Files on drive B not on drive A = 0\r\n");
  EXPECT_NE(out.find("Files on drive A not on drive B = 1\n"), std::string::npos) << out;
  EXPECT_NE(WithoutTimestamps(out).find(": Preparing to compare "), std::string::npos);
}

// What the system says of a folder it cannot open, as the runner says it.
std::string FolderError(const std::u16string& folder) {
  const platform::HeldFolder held(folder);
  // Without an error here the expected text would be built from code 0 and mean nothing.
  EXPECT_NE(held.Error(), 0);
  return platform::ToUtf8(FormatApiError(held.Error()));
}

TEST_F(CompareFoldersTest, FoldersThatCannotBeComparedExitTwoWithTheSystemsReason) {
  const std::u16string file = first.Write("plain.txt", "").u16string();
  const std::u16string missing = (second.Path() / "missing").u16string();
  struct Row {
    std::vector<std::u16string> args;
    std::string error;
  };
  // A plain file and a missing folder fail with the system's own reason, so the expected text is
  // asked of the system and not spelled out. The same folder twice is the runner's own complaint
  // and has no such reason.
  const Row rows[] = {
      {{file, second.Text()}, platform::ToUtf8(file) + ": " + FolderError(file)},
      {{first.Text(), missing}, platform::ToUtf8(missing) + ": " + FolderError(missing)},
      {{first.Text(), first.Text()}, "the same folder twice: " + platform::ToUtf8(first.Text())},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    EXPECT_EQ(Run(row.args), 2);
    // Compared whole, so the usage text must not follow: the command line itself was well formed.
    EXPECT_EQ(err, "quillmere-compare: " + row.error + "\n");
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(ReportFile()));
  }
}

TEST_F(CompareFoldersTest, ArgumentIsEchoedOnOneLine) {
  // The folder need not exist: the run has to fail so that the name is echoed, with CR, LF and TAB
  // each written as an escape.
  const std::u16string missing = second.Text() + platform::kPathSeparator + u"gone\r\n\tx";
  EXPECT_EQ(Run({first.Text(), missing}), 2);
  EXPECT_EQ(err, "quillmere-compare: " + platform::ToUtf8(second.Text()) +
                     static_cast<char>(platform::kPathSeparator) +
                     "gone<U+000D><U+000A><U+0009>x: " + FolderError(missing) + "\n");
}

// The window's box sets the name apart in a paragraph of its own; standard error has one line.
TEST_F(CompareFoldersTest, ReportThatCannotBeCreatedExitsTwoWithTheSystemsReason) {
  // A folder that already has the report's name keeps a file from being created there.
  fs::create_directory(ReportFile());
  // The test makes the same failing attempt itself to learn the system's reason. The error must be
  // read right after it, before another call can replace it.
  platform::OpenForWriting(u"Attributes-A-B.txt", platform::OpenMode::CreateAlways);
  const std::string reason = platform::ToUtf8(FormatApiError(platform::SavedError()));
  EXPECT_EQ(Run({first.Text(), second.Text()}), 2);
  EXPECT_EQ(err, "quillmere-compare: Could not create: Attributes-A-B.txt: " + reason +
                     "\nquillmere-compare: --report=FILE writes the report elsewhere, --report=- "
                     "to standard output, and --no-report writes none\n");
}

}  // namespace
}  // namespace quillmere
