// Linux tests: checks run in a forked child that may change what it is, a mount namespace of
// its own or an unprivileged user, without touching the test's own process.
#pragma once

#include <functional>
#include <optional>

namespace quillmere::test {

// Forks a child that runs become and, when that succeeded, check. nullopt when become failed
// (the system offers no such thing here); otherwise whether check added no test failure (the
// child prints its own).
std::optional<bool> InChildProcess(const std::function<bool()>& become,
                                   const std::function<void()>& check);

// For become: a mount namespace of the child's own, whose mounts never reach the test's.
bool EnterOwnMountNamespace();

// For become: the user nobody, whom permissions stop (needs root); a process that is not root
// stays the user it is.
bool BecomeUnprivileged();

}  // namespace quillmere::test
