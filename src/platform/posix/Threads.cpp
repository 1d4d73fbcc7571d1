// Threads on Linux: POSIX threads with stacks of their own size, the standard library's locks
// and condition variables, and the processors of this process's affinity.
#include "platform/Threads.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace quillmere::platform {

int ProcessorCount() {
  cpu_set_t processors;
  if (::sched_getaffinity(0, sizeof processors, &processors) != 0) return 1;
  return CPU_COUNT(&processors);
}

struct Mutex::State {
  std::mutex mutex;
};

Mutex::Mutex() : state_(std::make_unique<State>()) {}
Mutex::~Mutex() = default;
void Mutex::lock() {
  state_->mutex.lock();
}
void Mutex::unlock() {
  state_->mutex.unlock();
}

// A count under a lock rather than std::counting_semaphore, whose waits spin on sched_yield
// first: the walk's threads wait often and briefly, and the spinning took a tenth of the
// processor time on two cores.
struct Semaphore::State {
  std::mutex lock;
  std::condition_variable raised;
  std::int64_t count = 0;
};

Semaphore::Semaphore() : state_(std::make_unique<State>()) {}
Semaphore::~Semaphore() = default;
void Semaphore::Release(std::int32_t count) {
  {
    const std::lock_guard guard(state_->lock);
    state_->count += count;
  }
  if (count == 1) {
    state_->raised.notify_one();
  } else {
    state_->raised.notify_all();
  }
}
void Semaphore::Acquire() {
  std::unique_lock guard(state_->lock);
  state_->raised.wait(guard, [this] { return state_->count > 0; });
  --state_->count;
}
bool Semaphore::AcquireWithin(std::int32_t milliseconds) {
  std::unique_lock guard(state_->lock);
  if (!state_->raised.wait_for(guard, std::chrono::milliseconds(milliseconds),
                               [this] { return state_->count > 0; })) {
    return false;
  }
  --state_->count;
  return true;
}

struct Thread::State {
  std::function<void()> body;
  pthread_t thread{};
};

namespace {

// A walk's thread needs little stack: the default's 8 MiB of address space each would leave a
// process with a limited address space few threads.
constexpr std::size_t kStackBytes = 1024 * 1024;

void* RunBody(void* state) {
  static_cast<std::function<void()>*>(state)->operator()();
  return nullptr;
}

}  // namespace

Thread::Thread(std::function<void()> body)
    : state_(std::make_unique<State>(State{std::move(body)})) {
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, kStackBytes);
  const int error = ::pthread_create(&state_->thread, &attributes, RunBody, &state_->body);
  ::pthread_attr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category());
}

Thread::~Thread() {
  ::pthread_join(state_->thread, nullptr);
}

}  // namespace quillmere::platform
