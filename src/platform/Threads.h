// The threads a walk shares its folders among, and what they coordinate with: the system's own
// threads, locks and semaphores (Windows 2000 has neither slim locks nor condition variables).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace quillmere::platform {

// The processors this process may run on.
int ProcessorCount();

// A lock, for std::lock_guard and std::unique_lock.
class Mutex {
 public:
  Mutex();
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;
  void lock();
  void unlock();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A count that Acquire waits to find above zero and takes one from.
class Semaphore {
 public:
  Semaphore();
  ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  void Release(std::int32_t count = 1);
  void Acquire();
  // Acquire, waiting at most milliseconds; false when the count stayed at zero that long.
  bool AcquireWithin(std::int32_t milliseconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A thread that runs body, and is waited for when it goes.
class Thread {
 public:
  explicit Thread(std::function<void()> body);
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillmere::platform
