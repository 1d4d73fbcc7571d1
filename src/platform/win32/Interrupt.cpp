// Console control events noted by a handler, which the system runs on a thread of its own.
#include "platform/Interrupt.h"

#include <windows.h>

#include <atomic>

namespace quillmere::platform {
namespace {

// The POSIX numbers of what the events ask: Ctrl-C and Ctrl-Break interrupt, a console that
// closes or a session that ends hangs up.
constexpr int kInterrupted = 2;
constexpr int kHungUp = 1;

std::atomic<int> noted{0};

BOOL WINAPI NoteEvent(DWORD event) {
  const bool interrupt = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  int expected = 0;
  noted.compare_exchange_strong(expected, interrupt ? kInterrupted : kHungUp);
  return TRUE;
}

}  // namespace

void NoteInterrupts() {
  ::SetConsoleCtrlHandler(NoteEvent, TRUE);
}

int InterruptSignal() {
  return noted.load();
}

}  // namespace quillmere::platform
