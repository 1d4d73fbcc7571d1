// What the bare walkers (Linux and Win32) share: what they count, how they are called, and how
// they say what they counted.
#pragma once

#include <cstdint>
#include <cstdio>

namespace quillmere::bench {

struct WalkTally {
  std::uint64_t files = 0;
  std::uint64_t folders = 0;
  std::uint64_t bytes = 0;
  std::uint64_t failures = 0;

  // Adds another walker's counts, as one thread's are added to the others'.
  WalkTally& operator+=(const WalkTally& other) {
    files += other.files;
    folders += other.folders;
    bytes += other.bytes;
    failures += other.failures;
    return *this;
  }
};

template <class Char>
bool IsDotOrDotDot(const Char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Prints the tally; the exit status: 1 when something could not be read, else 0.
inline int ReportTally(const WalkTally& tally) {
  std::printf("files %llu\nfolders %llu\nbytes %llu\nfailures %llu\n",
              static_cast<unsigned long long>(tally.files),
              static_cast<unsigned long long>(tally.folders),
              static_cast<unsigned long long>(tally.bytes),
              static_cast<unsigned long long>(tally.failures));
  return tally.failures == 0 ? 0 : 1;
}

// The main of a walker with one way to walk (the Win32 one): walks every folder named on the
// command line into one tally and prints it. The exit status is 1 when something could not be
// read, 2 when no folder is named.
template <class Char>
int WalkerMain(int argc, Char** argv, void (*walk)(const Char* root, WalkTally& tally)) {
  if (argc < 2) {
    std::fputs("usage: quillmere-bench-walk FOLDER...\n", stderr);
    return 2;
  }
  WalkTally tally;
  for (int k = 1; k < argc; ++k) walk(argv[k], tally);
  return ReportTally(tally);
}

}  // namespace quillmere::bench
