// The user's request to stop a command-line program: Ctrl-C, or a signal to end it. It is
// noted, not acted on at once, so that the program can stop where it may and say so.
#pragma once

namespace quillmere::platform {

// From now on Ctrl-C and the requests to end the program (SIGINT, SIGTERM and SIGHUP on Linux;
// Ctrl-C, Ctrl-Break and the console's closing on Windows) are noted instead of ending it.
void NoteInterrupts();

// The signal of the first request noted (SIGINT 2, SIGHUP 1, SIGTERM 15), 0 while none came.
int InterruptSignal();

}  // namespace quillmere::platform
