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

  // Runs the program with a terminal as its standard error (standard output a pipe that is
  // not read back) and returns what the terminal received.
  std::string RunOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
      const int devNull = ::open("/dev/null", O_WRONLY);
      ::dup2(devNull, STDOUT_FILENO);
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
  const std::string shown = RunOnTerminal({"--no-log", "a", "b"});
  // Each phase draws at once (later counts wait for the next redraw): A's walk starts, B's
  // starts after A's end, and the first file is matched.
  EXPECT_NE(shown.find("\rA: 0 files listed"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\rA: 2 files listed, B: 0 files listed"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\rMatched 1 of 3 files"), std::string::npos) << shown;
  // The line is rubbed out at the end: spaces, then the cursor back at its start.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.substr(shown.size() - 2), " \r") << shown;

  EXPECT_EQ(RunOnTerminal({"--quiet", "--no-log", "a", "b"}), "");
  // In a pipe, standard error holds nothing but errors.
  EXPECT_EQ(Run({"--no-log", "a", "b"}).err, "");
}

}  // namespace
}  // namespace quillmere
