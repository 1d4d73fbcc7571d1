// Starting quillmere-compare with fork and exec, and watching it through /proc.
#include "ChildProcess.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace quillmere::test {

namespace {

constexpr int kExecFailed = 127;
constexpr std::size_t kBlockSize = 4096;
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// Writes into the pipe until a write would wait; the bytes that took.
std::size_t Fill(int pipe) {
  ::fcntl(pipe, F_SETFL, O_NONBLOCK);
  const std::string block(kBlockSize, '.');
  std::size_t filled = 0;
  for (ssize_t n; (n = ::write(pipe, block.data(), block.size())) > 0;) {
    filled += static_cast<std::size_t>(n);
  }
  ::fcntl(pipe, F_SETFL, 0);
  return filled;
}

// In the child, between fork and exec, where only async-signal-safe calls belong.
[[noreturn]] void StartProgram(char* const* argv, const ChildSetup& setup, int out, int err) {
  // As a shell starts a program: SIGPIPE ends it unless it says otherwise.
  ::signal(SIGPIPE, SIG_DFL);
  if (setup.folder != AT_FDCWD && ::fchdir(setup.folder) == -1) ::_exit(kExecFailed);
  if (setup.addressSpace) {
    const rlimit limit{*setup.addressSpace, *setup.addressSpace};
    ::setrlimit(RLIMIT_AS, &limit);
  }
  ::dup2(err, STDERR_FILENO);
  if (setup.output == OutputTo::DevFull) out = ::open("/dev/full", O_WRONLY);
  if (setup.output == OutputTo::Closed) {
    ::close(STDOUT_FILENO);
  } else {
    ::dup2(out, STDOUT_FILENO);
  }
  ::execv(argv[0], argv);
  ::_exit(kExecFailed);
}

bool PipedOutput(OutputTo output) {
  return output == OutputTo::Pipe || output == OutputTo::FullPipe || output == OutputTo::BrokenPipe;
}

// The child's exit status as a shell gives it.
int StatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

bool HasEnded(pid_t pid) {
  siginfo_t info{};
  // WNOWAIT leaves the child to be waited for by Finish.
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid != 0;
}

// The system call pid waits in and its arguments, from /proc; empty while it runs.
std::vector<unsigned long long> SystemCallOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::vector<unsigned long long> numbers;
  for (std::string word; file >> word && word != "running";) {
    numbers.push_back(std::stoull(word, nullptr, 0));
  }
  return numbers;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const ChildSetup& setup) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), setup.args.begin(), setup.args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  ::pipe2(err, O_CLOEXEC);
  if (PipedOutput(setup.output)) ::pipe2(out, O_CLOEXEC);
  if (setup.output == OutputTo::BrokenPipe) {
    ::close(out[0]);
    out[0] = -1;
  }
  if (setup.output == OutputTo::FullPipe) filling_ = Fill(out[1]);
  pid_ = ::fork();
  if (pid_ == 0) StartProgram(argv.data(), setup, out[1], err[1]);
  for (int writer : {out[1], err[1]}) {
    if (writer != -1) ::close(writer);
  }
  out_ = out[0];
  err_ = err[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  for (int reader : {out_, err_}) {
    if (reader != -1) ::close(reader);
  }
}

ChildOutcome ChildProcess::Finish() {
  ChildOutcome outcome;
  // Both at once, so that the child never waits on one pipe while this reads the other.
  pollfd streams[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  std::string* texts[] = {&outcome.out, &outcome.err};
  while (streams[0].fd != -1 || streams[1].fd != -1) {
    ::poll(streams, 2, -1);
    for (int i = 0; i < 2; ++i) {
      if (streams[i].revents == 0) continue;
      char buffer[kBlockSize];
      const ssize_t n = ::read(streams[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(streams[i].fd);
        streams[i].fd = -1;
      }
    }
  }
  out_ = err_ = -1;
  int waitStatus = 0;
  ::waitpid(pid_, &waitStatus, 0);
  pid_ = -1;
  outcome.status = StatusOf(waitStatus);
  outcome.out.erase(0, filling_);
  return outcome;
}

ChildOutcome RunChild(const std::filesystem::path& program, const ChildSetup& setup) {
  return ChildProcess(program, setup).Finish();
}

std::optional<std::size_t> AwaitBlockedWrite(const ChildProcess& child, int fd) {
  for (;;) {
    if (HasEnded(child.Pid())) return std::nullopt;
    // The call's number, then its arguments: for write, the descriptor and buffer, the size.
    const std::vector<unsigned long long> call = SystemCallOf(child.Pid());
    if (call.size() > 3 && call[0] == SYS_write && call[1] == static_cast<unsigned>(fd)) {
      return static_cast<std::size_t>(call[3]);
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace quillmere::test
