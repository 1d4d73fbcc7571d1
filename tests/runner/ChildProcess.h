// Linux: the built quillmere-compare started as a process of its own, its current folder,
// standard output and memory as a test arranges them, and what it printed and how it ended.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmere::test {

// Where the child's standard output goes.
enum class OutputTo {
  Pipe,        // a pipe this process reads
  FullPipe,    // the same pipe, filled to the brim before the child starts
  DevFull,     // /dev/full: every write fails for want of space
  Closed,      // nowhere: the descriptor is closed
  BrokenPipe,  // a pipe whose reading end is closed: every write fails, as with "| head -1"
};

struct ChildSetup {
  std::vector<std::string> args;  // after the program's name, as bytes
  int folder = AT_FDCWD;          // the current folder, as an open descriptor
  OutputTo output = OutputTo::Pipe;
  std::optional<rlim_t> addressSpace;  // RLIMIT_AS, in bytes
};

struct ChildOutcome {
  int status = -1;  // the exit code, or 128 + the signal that ended the child, as a shell says
  std::string out;  // all it printed into a pipe (after the filling, for FullPipe)
  std::string err;
};

class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const ChildSetup& setup);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // Reads standard output and standard error to their ends and waits for the child's exit.
  ChildOutcome Finish();

 private:
  pid_t pid_ = -1;
  int out_ = -1;  // reading ends, -1 when there is none
  int err_ = -1;
  std::size_t filling_ = 0;  // bytes put into a FullPipe before the start
};

// Starts program with setup and finishes it.
ChildOutcome RunChild(const std::filesystem::path& program, const ChildSetup& setup);

// The size of the write the child is blocked in on descriptor fd; waits until it is in one.
// nullopt when the child ended first.
std::optional<std::size_t> AwaitBlockedWrite(const ChildProcess& child, int fd);

}  // namespace quillmere::test
