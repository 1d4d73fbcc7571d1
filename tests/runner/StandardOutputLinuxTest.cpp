// Linux: quillmere-compare as a process of its own, its standard output failing or full. A
// failed write is told once and exits 2, the report and the log are complete all the same, and
// each status line is out, whole, before the run goes on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"
#include "support/TempFolder.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

using test::ChildOutcome;
using test::OutputTo;

class StandardOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work.Write("a/only-a.txt", "a");
    work.MakeFolder("b");
    folder = ::open(work.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_NE(folder, -1);
  }
  void TearDown() override { ::close(folder); }

  ChildOutcome Run(const std::vector<std::string>& args, OutputTo output) {
    return test::RunChild(program.Path(), {args, folder, output, {}});
  }
  std::u16string Report() const {
    return test::Utf16Text(test::ReadBytes(work.Path() / "Attributes-A-B.txt"));
  }

  test::ProgramCopy program;
  test::TempFolder work;
  int folder = -1;
};

std::string WriteFailure(int error) {
  return "quillmere-compare: standard output: " +
         platform::ToUtf8(platform::SystemErrorText(error)) + "\n";
}

TEST_F(StandardOutputTest, AFailedWriteExitsTwoSaysWhyOnceAndTheFilesAreComplete) {
  struct Row {
    const char* name;
    OutputTo output;
    int error;
  };
  const Row rows[] = {
      {"a full device", OutputTo::DevFull, ENOSPC},
      {"a closed standard output", OutputTo::Closed, EBADF},
      {"a pipe without a reader", OutputTo::BrokenPipe, EPIPE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ChildOutcome outcome = Run({"a", "b"}, row.output);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, WriteFailure(row.error));
    EXPECT_EQ(test::LastLine(Report()), u"Files on drive B not on drive A = 0");
    const std::u16string logEnd = test::LastLine(program.LogText());
    EXPECT_NE(logEnd.find(u": Finished("), std::u16string::npos) << platform::ToUtf8(logEnd);
  }
}

TEST_F(StandardOutputTest, HelpAndVersionThatCannotBePrintedExitTwo) {
  struct Row {
    const char* option;
    OutputTo output;
    int error;
  };
  const Row rows[] = {
      {"--help", OutputTo::DevFull, ENOSPC},
      {"--version", OutputTo::BrokenPipe, EPIPE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.option);
    const ChildOutcome outcome = Run({row.option}, row.output);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, WriteFailure(row.error));
  }
}

// Standard output is a pipe filled to the brim: the first line to print waits there, and the
// run with it.
TEST_F(StandardOutputTest, EachStatusLineIsOutWholeBeforeTheRunGoesOn) {
  test::ChildProcess child(program.Path(), {{"a", "b"}, folder, OutputTo::FullPipe, {}});
  const std::optional<std::size_t> size = test::AwaitBlockedWrite(child, STDOUT_FILENO);
  ASSERT_TRUE(size) << "the run ended without waiting to print";
  const std::u16string log = program.LogText();
  EXPECT_NE(log.find(u": Preparing to compare "), std::u16string::npos);
  EXPECT_EQ(log.find(u": Building list of files on drive A."), std::u16string::npos)
      << platform::ToUtf8(log);

  const ChildOutcome outcome = child.Finish();
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  const std::string firstLine = outcome.out.substr(0, outcome.out.find('\n') + 1);
  EXPECT_NE(firstLine.find(": Preparing to compare "), std::string::npos) << outcome.out;
  EXPECT_EQ(*size, firstLine.size());
}

// A request to stop (Ctrl-C, a signal to end the program) comes while the first line waits to be
// printed: the run stops at its next step, closes the report and the log with a line that says
// so, says so on standard error, and exits as a shell reports the signal.
TEST_F(StandardOutputTest, ASignalToStopEndsTheRunWithItsFilesClosedAndSaysSo) {
  struct Row {
    int signal;
    const char* name;
  };
  const Row rows[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::ChildProcess child(program.Path(), {{"a", "b"}, folder, OutputTo::FullPipe, {}});
    ASSERT_TRUE(test::AwaitBlockedWrite(child, STDOUT_FILENO));
    ASSERT_EQ(::kill(child.Pid(), row.signal), 0);
    const ChildOutcome outcome = child.Finish();
    const std::string stopped =
        std::string("Stopped by ") + row.name + ": only what was found until then is above";
    EXPECT_EQ(outcome.status, 128 + row.signal) << outcome.err;
    EXPECT_EQ(outcome.err, "quillmere-compare: " + stopped + "\n");
    const std::u16string ending = u": " + platform::FromUtf8(stopped) + u"\r\n";
    EXPECT_TRUE(Report().ends_with(ending)) << platform::ToUtf8(Report());
    EXPECT_TRUE(program.LogText().ends_with(ending)) << platform::ToUtf8(program.LogText());
    EXPECT_EQ(Report().find(u"Files processed"), std::u16string::npos);
  }
}

}  // namespace
}  // namespace quillmere
