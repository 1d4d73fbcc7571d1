// quillmere-compare FIRST SECOND: compares two folders as drives A and B.
#include "platform/Process.h"
#include "runner/CompareFolders.h"

int main(int argc, char** argv) {
  return quillmere::CompareFolders(quillmere::platform::CommandLineArguments(argc, argv));
}
