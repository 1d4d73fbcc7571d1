// Threads on Windows, as Windows 2000 has them: _beginthreadex, critical sections and
// semaphores, and the processors of this process's affinity mask.
#include "platform/Threads.h"

#include <process.h>
#include <windows.h>

#include <bit>
#include <climits>
#include <system_error>

namespace quillmere::platform {

int ProcessorCount() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system)) return 1;
  return std::popcount(static_cast<std::uintptr_t>(process));
}

struct Mutex::State {
  CRITICAL_SECTION section;
};

Mutex::Mutex() : state_(std::make_unique<State>()) {
  ::InitializeCriticalSection(&state_->section);
}
Mutex::~Mutex() {
  ::DeleteCriticalSection(&state_->section);
}
void Mutex::lock() {
  ::EnterCriticalSection(&state_->section);
}
void Mutex::unlock() {
  ::LeaveCriticalSection(&state_->section);
}

struct Semaphore::State {
  HANDLE handle;
};

namespace {
// What the standard library's threads throw when the system has none to give.
[[noreturn]] void ThrowLastError() {
  throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
}
}  // namespace

Semaphore::Semaphore()
    : state_(std::make_unique<State>(State{::CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr)})) {
  if (state_->handle == nullptr) ThrowLastError();
}
Semaphore::~Semaphore() {
  ::CloseHandle(state_->handle);
}
void Semaphore::Release(std::int32_t count) {
  ::ReleaseSemaphore(state_->handle, count, nullptr);
}
void Semaphore::Acquire() {
  ::WaitForSingleObject(state_->handle, INFINITE);
}
bool Semaphore::AcquireWithin(std::int32_t milliseconds) {
  return ::WaitForSingleObject(state_->handle, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

struct Thread::State {
  std::function<void()> body;
  HANDLE handle = nullptr;
};

namespace {
unsigned __stdcall RunBody(void* state) {
  static_cast<std::function<void()>*>(state)->operator()();
  return 0;
}
}  // namespace

Thread::Thread(std::function<void()> body)
    : state_(std::make_unique<State>(State{std::move(body)})) {
  // A walk's thread needs little stack; a reservation of its own size leaves room for many.
  constexpr unsigned kStackBytes = 1024 * 1024;
  const std::uintptr_t handle = ::_beginthreadex(nullptr, kStackBytes, RunBody, &state_->body,
                                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (handle == 0) ThrowLastError();
  state_->handle = reinterpret_cast<HANDLE>(handle);
}
Thread::~Thread() {
  ::WaitForSingleObject(state_->handle, INFINITE);
  ::CloseHandle(state_->handle);
}

}  // namespace quillmere::platform
