// Signals noted by a handler that only records the first of them.
#include "platform/Interrupt.h"

#include <csignal>
#include <initializer_list>

namespace quillmere::platform {
namespace {

volatile std::sig_atomic_t noted = 0;

extern "C" void NoteSignal(int signal) {
  if (noted == 0) noted = signal;
}

}  // namespace

void NoteInterrupts() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // Writes and reads in progress go on: the program stops at its own next step.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int InterruptSignal() {
  return noted;
}

}  // namespace quillmere::platform
