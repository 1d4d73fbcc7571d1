// quillmere-compare [OPTION]... FIRST SECOND: compares two folders as drives A and B.
#include "platform/Interrupt.h"
#include "platform/Process.h"
#include "runner/CompareFolders.h"

int main(int argc, char** argv) {
  quillmere::platform::PrepareStandardStreams();
  // Ctrl-C and the signals to end stop the run at its next step, its files complete.
  quillmere::platform::NoteInterrupts();
  return quillmere::CompareFolders(quillmere::platform::CommandLineArguments(argc, argv));
}
