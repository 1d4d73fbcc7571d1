// Forked children for the Linux tests, and what they can become.
#include "support/ChildProcess.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace quillmere::test {

namespace {

// Carries a verdict from a forked child back through its exit status. InChildProcess forks,
// RunAsChild runs become and then check in the copy, and the parent turns the three statuses here
// into true, false or nullopt. Test failures recorded in the child stay in its memory, so the
// status is all the parent learns.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kCannotBecome = 77;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

int FailureCount() {
  const ::testing::TestResult& result =
      *::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = 0; i < result.total_part_count(); ++i) {
    if (result.GetTestPartResult(i).failed()) ++failures;
  }
  return failures;
}

[[noreturn]] void RunAsChild(const std::function<bool()>& become,
                             const std::function<void()>& check) {
  int status = kCannotBecome;
  if (become()) {
    // The child inherits the failures recorded before the fork, so only those added by check
    // count.
    const int before = FailureCount();
    check();
    status = FailureCount() == before ? kPassed : kFailed;
  }
  // The child ends without running the parent's destructors, so its output is flushed here.
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(status);
}

}  // namespace

std::optional<bool> InChildProcess(const std::function<bool()>& become,
                                   const std::function<void()>& check) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) RunAsChild(become, check);
  int status = 0;
  // A child ended by a signal counts as failed, not as nullopt.
  if (child == -1 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
  if (WEXITSTATUS(status) == kCannotBecome) return std::nullopt;
  return WEXITSTATUS(status) == kPassed;
}

bool EnterOwnMountNamespace() {
  const bool entered = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
  return entered && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool BecomeUnprivileged() {
  if (::geteuid() != 0) return true;
  // The user goes last: without root the groups could no longer be changed.
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNoGroup, kNoGroup, kNoGroup) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

}  // namespace quillmere::test
