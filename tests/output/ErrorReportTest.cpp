// Failed system calls in the status list, log and report; trapped failures in a message box.
#include "output/ErrorReport.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "output/TextOutput.h"
#include "platform/SystemError.h"
#include "support/RecordingView.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere {
namespace {

using test::ReadBytes;
using test::Utf16LeLine;

class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.output.SetLog(Create("log.txt"));
    bench.output.SetReport(Create("report.txt"));
  }
  // Closes both files, so that they can be read (Windows shares them with no one meanwhile).
  void CloseBoth() {
    bench.output.CloseLog();
    bench.output.CloseReport();
  }
  platform::OwnedFile Create(const char* name) {
    return platform::OpenForWriting((folder.Path() / name).u16string(),
                                    platform::OpenMode::CreateAlways);
  }
  std::string Bytes(const char* name) { return ReadBytes(folder.Path() / name); }

  test::TempFolder folder;
  test::TestBench bench;
};

TEST_F(ErrorReportTest, TheCallsErrorGoesToStatusListLogAndReport) {
  // What the program saved since is not what failed.
  platform::SaveError(0);
  ReportApiError(bench.output, u"A:\\locked\\file.txt", 5);
  const std::u16string line = u"\tError Message(5): " + platform::SystemErrorText(5);
  EXPECT_EQ(bench.StatusLines(), (std::vector<std::u16string>{u"A:\\locked\\file.txt", line}));
  // Both lines at once: the list brings the second into view.
  EXPECT_EQ(bench.view.BatchSizes, std::vector<std::size_t>{2});
  CloseBoth();
  const std::string expected = Utf16LeLine(u"A:\\locked\\file.txt") + Utf16LeLine(line);
  EXPECT_EQ(Bytes("log.txt"), expected);
  EXPECT_EQ(Bytes("report.txt"), expected);
  EXPECT_EQ(bench.output.ApiErrorCount(), 1);
}

TEST_F(ErrorReportTest, CodeWithoutSystemTextGivesUnknownError) {
  constexpr std::int32_t kNoSuchCode = 0x7ABCDEF;
  ASSERT_TRUE(platform::SystemErrorText(kNoSuchCode).empty());
  EXPECT_EQ(FormatApiError(kNoSuchCode), u"Unknown Error");
  ReportApiError(bench.output, u"item", kNoSuchCode);
  EXPECT_EQ(bench.StatusLines().back(), u"\tError Message(128699887): Unknown Error");
}

TEST_F(ErrorReportTest, NoErrorWritesNothing) {
  // Whatever was saved before: the call that is reported did not fail.
  platform::SaveError(5);
  ReportApiError(bench.output, u"item", 0);
  EXPECT_TRUE(bench.StatusLines().empty());
  CloseBoth();
  EXPECT_EQ(Bytes("log.txt"), "");
  EXPECT_EQ(Bytes("report.txt"), "");
  EXPECT_EQ(bench.output.ApiErrorCount(), 0);
}

TEST_F(ErrorReportTest, WithoutReportOpenTheLinesStillReachLogAndList) {
  bench.output.CloseReport();
  ReportApiError(bench.output, u"item", 5);
  EXPECT_EQ(bench.StatusLines().size(), 2u);
  EXPECT_FALSE(bench.output.ReportWriteFailed());
  CloseBoth();
  EXPECT_NE(Bytes("log.txt"), "");
}

std::exception_ptr Thrown(auto failure) {
  return std::make_exception_ptr(failure);
}

TEST(RuntimeFailureTest, TrappedFailuresMapToNumbers) {
  EXPECT_EQ(RuntimeFailureOf(Thrown(std::bad_alloc())).Number, kOutOfMemory);
  EXPECT_EQ(RuntimeFailureOf(Thrown(std::length_error("vector"))).Number, kOutOfMemory);
  const RuntimeFailure other = RuntimeFailureOf(Thrown(std::runtime_error("control failed")));
  EXPECT_EQ(other.Number, kInternalError);
  EXPECT_EQ(other.Description, u"control failed");
}

TEST(RuntimeFailureTest, MessageTextByNumber) {
  struct Row {
    std::int32_t number;
    const char16_t* description;
    const char16_t* text;
  };
  const Row rows[] = {
      {7, u"Out of memory", u"(OUT_OF_MEMORY)"},
      {28, u"Out of stack space", u"(OUT_OF_STACK_SPACE)"},
      {51, u"control failed", u"Error 51, control failed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    test::RecordingView view;
    ShowRuntimeError({row.number, row.description}, view);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Prompt, row.text);
    EXPECT_EQ(view.Messages[0].Icon, platform::MessageIcon::None);
    EXPECT_EQ(view.Messages[0].Title, u"Orwend's Quillmere");
    // No system call failed: nothing of the system's is added to the text.
    EXPECT_EQ(view.Messages[0].Error, 0);
  }
}

}  // namespace
}  // namespace quillmere
