// The report's lines, gathered in blocks, reach the file whole and in order, however the
// report ends.
#include "output/Output.h"

#include <gtest/gtest.h>

#include <string>

#include "output/TextOutput.h"
#include "support/RecordingView.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

// The fixture holds no Output: each test creates its own, so that a test can also decide when it
// is destroyed. The view and folder outlive it.
class OutputTest : public ::testing::Test {
 protected:
  // The file is handed over before the report begins. After both calls a report starts with the
  // mark, even if no line follows.
  void OpenReport(Output& output, const char* name = "report.txt") {
    output.SetReport(
        platform::OpenForWriting(Path(name).u16string(), platform::OpenMode::CreateAlways));
    output.BeginReport();
  }
  std::filesystem::path Path(const char* name = "report.txt") const { return folder.Path() / name; }

  test::TempFolder folder;
  test::RecordingView view;
};

TEST_F(OutputTest, ReportLinesOfManyBlocksAreWrittenInOrderAfterTheMark) {
  Output output(view);
  OpenReport(output);
  // FF FE is the byte order mark of little-endian UTF-16.
  std::string expected = "\xFF\xFE";
  // Lines of odd lengths, so that blocks end inside a line.
  for (int n = 0; n < 20000; ++n) {
    const std::u16string line = u"(Different) \\folder\\" + std::u16string(n % 37, u'x');
    output.WriteReport(line);
    expected += test::Utf16LeLine(line);
  }
  // Guards the test itself: should the block size grow, this fails rather than letting the test
  // pass without crossing several blocks.
  ASSERT_GT(expected.size(), 2 * Output::kReportBlockBytes);
  // Closing comes before reading, since lines may still be gathered in memory. Asking about write
  // failures afterwards covers that last write too.
  output.CloseReport();
  EXPECT_EQ(test::ReadBytes(Path()), expected);
  EXPECT_FALSE(output.ReportWriteFailed());
}

TEST_F(OutputTest, LinesStillGatheredAreWrittenWhenTheOutputGoes) {
  {
    // The inner scope destroys the output without CloseReport, so the destructor alone must bring
    // the line to the file.
    Output output(view);
    OpenReport(output);
    output.WriteReport(u"last line");
  }
  EXPECT_EQ(test::ReadBytes(Path()), "\xFF\xFE" + test::Utf16LeLine(u"last line"));
}

TEST_F(OutputTest, ANewReportClosesTheOneBeforeWithItsLines) {
  Output output(view);
  OpenReport(output, "first.txt");
  output.WriteReport(u"first report");
  // The first report is deliberately not closed here; replacing it must write out its line.
  OpenReport(output);
  output.CloseReport();
  EXPECT_EQ(test::ReadBytes(Path("first.txt")), "\xFF\xFE" + test::Utf16LeLine(u"first report"));
  EXPECT_EQ(test::ReadBytes(Path()), "\xFF\xFE");
}

}  // namespace
}  // namespace quillmere
