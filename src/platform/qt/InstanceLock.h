// One running copy per user: an exclusive lock on a file in the user's own runtime folder,
// held for as long as the lock object lives; the system drops it when the process ends.
#pragma once

#include <optional>
#include <string>

namespace quillmere::platform {

class InstanceLock {
 public:
  InstanceLock();
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when another copy holds the lock. When no lock file can be made at all, nobody is
  // known to hold it, and the answer is false.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int file_ = -1;
  bool heldElsewhere_ = false;
};

// $XDG_RUNTIME_DIR; without one, ~/.cache/quillmere, created for the user alone. Never a
// folder that others can write to. nullopt when there is no such folder.
std::optional<std::string> InstanceLockFolder();

}  // namespace quillmere::platform
