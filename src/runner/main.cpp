// quillmere-compare [OPTION]... FIRST SECOND: compares two folders as drives A and B.
#include "platform/Process.h"
#include "runner/CompareFolders.h"

int main(int argc, char** argv) {
  quillmere::platform::PrepareStandardStreams();
  return quillmere::CompareFolders(quillmere::platform::CommandLineArguments(argc, argv));
}
