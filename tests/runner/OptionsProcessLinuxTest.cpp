// Linux: quillmere-compare's options as a process of its own: --no-log and --log leave the
// log beside the program alone, and the progress line shows on a terminal only, unless --quiet.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

class OptionsProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work.Write("a/only-a.txt", "a");
    work.Write("a/sub/also.txt", "a");
    work.Write("b/only-b.txt", "b");
    folder = ::open(work.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_NE(folder, -1);
  }
  void TearDown() override { ::close(folder); }

  test::ChildOutcome Run(const std::vector<std::string>& args) {
    return test::RunChild(program.Path(), {args, folder, test::OutputTo::Pipe, {}});
  }

  // Runs the program with a terminal as its standard error, and as its standard output too
  // when outputToo (otherwise that goes nowhere); returns what the terminal received.
  std::string RunOnTerminal(const std::vector<std::string>& args, bool outputToo) {
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
      if (!outputToo) ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
      if (::fchdir(folder) != 0) ::_exit(127);
      std::vector<char*> argv{const_cast<char*>(program.Path().c_str())};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    std::string received;
    char buffer[4096];
    // The terminal's end reads EIO once the child has gone.
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) != 0;) {
      if (got == -1 && errno == EINTR) continue;
      if (got == -1) break;
      received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(terminal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    return received;
  }

  test::ProgramCopy program;
  test::TempFolder work;
  int folder = -1;
};

TEST_F(OptionsProcessTest, NoLogAndAnotherLogLeaveTheProgramsLogAlone) {
  EXPECT_EQ(Run({"--no-log", "a", "b"}).status, 1);
  EXPECT_FALSE(fs::exists(program.Path().parent_path() / "QuillmereLog.txt"));
  EXPECT_EQ(Run({"--log=other.log", "a", "b"}).status, 1);
  EXPECT_FALSE(fs::exists(program.Path().parent_path() / "QuillmereLog.txt"));
  EXPECT_TRUE(fs::exists(work.Path() / "other.log"));
  EXPECT_EQ(Run({"a", "b"}).status, 1);
  EXPECT_NE(program.LogText().find(u": Finished("), std::u16string::npos);
}

TEST_F(OptionsProcessTest, TheProgressLineShowsOnATerminalOnlyAndRubsItselfOut) {
  // Each walk draws it at once (later counts wait for the next redraw), and it is rubbed out
  // at the end: spaces, then the cursor back at the line's start.
  const std::string alone = RunOnTerminal({"--no-log", "a", "b"}, false);
  EXPECT_NE(alone.find("\rA: 0 files listed"), std::string::npos) << alone;
  EXPECT_NE(alone.find("\rA: 2 files listed, B: 0 files listed"), std::string::npos) << alone;
  ASSERT_GE(alone.size(), 2u);
  EXPECT_EQ(alone.substr(alone.size() - 2), " \r") << alone;

  EXPECT_EQ(RunOnTerminal({"--quiet", "--no-log", "a", "b"}, false), "");
  // In a pipe, standard error holds nothing but errors.
  EXPECT_EQ(Run({"--no-log", "a", "b"}).err, "");
}

// Where the bytes are read, the line shows how many of how many are compared, at what rate and
// how long the rest will take.
TEST_F(OptionsProcessTest, TheProgressLineShowsTheBytesCompared) {
  const std::string bytes(std::size_t{2} << 20, 'c');
  work.Write("a/big.bin", bytes);
  work.Write("b/big.bin", bytes);
  const std::string shown = RunOnTerminal({"--content", "--no-log", "a", "b"}, false);
  const std::size_t at = shown.find("\rCompared ");
  ASSERT_NE(at, std::string::npos) << shown;
  EXPECT_NE(shown.find(" of 2.0 MiB", at), std::string::npos) << shown;
}

// With standard output on the same terminal, every line there starts at the line's start: the
// progress line makes way for it, and comes back after it.
TEST_F(OptionsProcessTest, TheProgressLineMakesWayForStandardOutputOnTheSameTerminal) {
  struct Row {
    const char* format;
    std::string lineStart;  // of the lines to look at
    std::size_t lines;
  };
  const Row rows[] = {
      {"--format=text", "Files processed on drive ", 2},
      {"--format=json", "{\"kind\"", 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.format);
    const std::string shown = RunOnTerminal({row.format, "--no-log", "a", "b"}, true);
    EXPECT_NE(shown.find("\rMatched 1 of 3 files"), std::string::npos) << shown;
    std::size_t lines = 0;
    for (std::size_t at = shown.find(row.lineStart); at != std::string::npos;
         at = shown.find(row.lineStart, at + 1), ++lines) {
      EXPECT_TRUE(at == 0 || shown[at - 1] == '\r' || shown[at - 1] == '\n') << shown;
    }
    EXPECT_EQ(lines, row.lines) << shown;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n") << shown;
  }
  const std::string quiet = RunOnTerminal({"--quiet", "--no-log", "a", "b"}, true);
  EXPECT_EQ(quiet.find("files listed"), std::string::npos) << quiet;
}

}  // namespace
}  // namespace quillmere
