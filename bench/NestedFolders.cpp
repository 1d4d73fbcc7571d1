// quillmere-bench-nested OUTPUT FOLDERS: writes OUTPUT/A and OUTPUT/B, each a chain of FOLDERS
// folders one inside the other with one file at the bottom, the same in both. The chain is
// written a folder at a time from the one above, as no path could name its deepest folders.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Number.h"
#include "TwinFolders.h"

namespace quillmere::bench {

namespace {

// Short, so that the deepest paths stay as short as they can.
constexpr char kFolderName[] = "d";
constexpr char kFileName[] = "bottom.txt";
constexpr FileLook kBottomLook{16, {1'500'000'000, 0}};

void WriteChain(const std::string& output, std::uint64_t folders) {
  const TwinFolders roots = TwinFolders::MakeRoots(output);
  auto level = std::make_unique<TwinFolders>(roots, "");
  for (std::uint64_t k = 0; k < folders; ++k) {
    level->MakeSubfolder(kFolderName);
    level = std::make_unique<TwinFolders>(*level, kFolderName);
  }
  level->WriteA(kFileName, kBottomLook);
  level->WriteB(kFileName, kBottomLook);
}

}  // namespace

}  // namespace quillmere::bench

int main(int argc, char** argv) {
  using namespace quillmere::bench;
  const auto folders = argc == 3 ? Number(argv[2]) : std::nullopt;
  if (!folders) {
    std::fputs(
        "usage: quillmere-bench-nested OUTPUT FOLDERS\n"
        "  writes OUTPUT/A and OUTPUT/B, FOLDERS nested folders each; neither may exist yet\n",
        stderr);
    return 2;
  }
  try {
    WriteChain(argv[1], *folders);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillmere-bench-nested: %s\n", error.what());
    return 1;
  }
  std::printf("folders %llu\nfiles 1\n", static_cast<unsigned long long>(*folders));
  return 0;
}
