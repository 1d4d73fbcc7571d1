// quillmere-bench-walk [--per-tree | --threads=N] FOLDER...: the least a walk of the folders can
// do on Linux, the yardstick for quillmere-compare: each folder's entries read with getdents64,
// each entry described by one statx asking what the comparison asks, symbolic links never
// followed. One thread walks the trees one after another; with --per-tree, a thread a tree walks
// them all at once; with --threads=N, N threads share the folders of all of them. Prints what it
// counted, the same whichever way it walks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "FolderWalk.h"
#include "Number.h"
#include "SharedWalk.h"
#include "TallyOnThreads.h"
#include "Walker.h"

namespace quillmere::bench {

namespace {

constexpr std::string_view kPerTree = "--per-tree";
constexpr std::string_view kThreads = "--threads=";

struct Options {
  bool perTree = false;
  std::size_t threads = 0;  // 0: one thread, the trees one after another
  std::vector<const char*> roots;
};

// The options and the folders, options first; nothing when they make no sense.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  int k = 1;
  for (; k < argc && std::string_view(argv[k]).starts_with("--"); ++k) {
    const std::string_view word = argv[k];
    if (word == kPerTree) {
      options.perTree = true;
    } else if (word.starts_with(kThreads)) {
      const std::optional<std::uint64_t> count = Number(word.substr(kThreads.size()));
      if (!count || *count == 0) return std::nullopt;
      options.threads = *count;
    } else {
      return std::nullopt;
    }
  }
  options.roots.assign(argv + k, argv + argc);
  if (options.roots.empty() || (options.perTree && options.threads != 0)) return std::nullopt;
  return options;
}

WalkTally Walk(const Options& options) {
  if (options.threads != 0) return WalkShared(options.roots, options.threads);
  if (options.perTree) {
    return TallyOnThreads(options.roots.size(), [&options](std::size_t k, WalkTally& tally) {
      WalkTree(options.roots[k], tally);
    });
  }
  WalkTally tally;
  for (const char* root : options.roots) WalkTree(root, tally);
  return tally;
}

}  // namespace

}  // namespace quillmere::bench

// The exit status is 1 when something could not be read, 2 when the command line is wrong.
int main(int argc, char** argv) {
  using namespace quillmere::bench;
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(
        "usage: quillmere-bench-walk [--per-tree | --threads=N] FOLDER...\n"
        "  --per-tree   one thread a folder, all at once\n"
        "  --threads=N  N threads sharing the subfolders of all the folders\n",
        stderr);
    return 2;
  }
  return ReportTally(Walk(*options));
}
