// quillmere-bench-trees [--all-differ] OUTPUT FILES [SEED]: writes OUTPUT/A, a tree of FILES
// tiny files, and OUTPUT/B, a copy of it with a few files removed, added, changed and renamed in
// letter case only; or, with --all-differ, a copy in which every file differs from its original.
// The same arguments always make the same trees, up to the birth times.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Number.h"
#include "Random.h"
#include "TreeNames.h"
#include "TwinFolders.h"

namespace quillmere::bench {

namespace {

// Shares of the files of A, in ten-thousandths.
constexpr std::uint32_t kRemovedShare = 100;
constexpr std::uint32_t kChangedShare = 100;
constexpr std::uint32_t kRenamedShare = 50;
// Of B's files, about as many again are new.
constexpr std::uint32_t kAddedShare = 100;

constexpr std::uint32_t kFewestFilesPerFolder = 5;
constexpr std::uint32_t kMostFilesPerFolder = 60;
// The most subfolders a folder gets, by its level: wide near the top, a chain or nothing at
// the bottom, so that branches end anywhere from level 2 to level 8. The root (level 0) gets
// its top folders one at a time instead, whenever the ones before are full.
constexpr std::uint32_t kMostSubfolders[] = {0, 16, 10, 6, 4, 3, 3, 2, 0};

// Last-write times spread over 2010 to 2024.
constexpr time_t kEarliestWrite = 1'262'304'000;
constexpr std::uint32_t kWriteSpan = 15 * 365 * 86'400;
constexpr std::uint32_t kLongestChange = 30 * 86'400;
constexpr std::uint64_t kDefaultSeed = 1;

struct Options {
  std::string output;
  std::uint64_t files = 0;
  std::uint64_t seed = kDefaultSeed;
  bool allDiffer = false;
};

struct Tally {
  std::uint64_t folders = 0;
  std::uint64_t identical = 0;
  std::uint64_t removed = 0;
  std::uint64_t added = 0;
  std::uint64_t changed = 0;
  std::uint64_t renamed = 0;
  // Copies meant to be identical that were born a second after their originals.
  std::uint64_t bornApart = 0;
  std::uint64_t pathUnitsA = 0;  // UTF-16 units of every RelativePath of the tree
  std::uint64_t pathUnitsB = 0;
};

struct PendingFolder {
  std::string relative;  // below the roots, "" for the root, no trailing separator
  std::uint32_t level;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  const bool allDiffer = argc > 1 && std::string_view(argv[1]) == "--all-differ";
  const int first = allDiffer ? 2 : 1;
  const int count = argc - first;
  if (count != 2 && count != 3) return std::nullopt;
  Options options{argv[first]};
  const auto files = Number(argv[first + 1]);
  const auto seed = count == 3 ? Number(argv[first + 2]) : kDefaultSeed;
  if (!files || *files == 0 || !seed) return std::nullopt;
  options.files = *files;
  options.seed = *seed;
  options.allDiffer = allDiffer;
  return options;
}

class TreeGenerator {
 public:
  TreeGenerator(const Options& options, const TwinFolders& roots)
      : random_(options.seed),
        names_(random_),
        roots_(roots),
        filesLeft_(options.files),
        allDiffer_(options.allDiffer) {}

  Tally Generate();

 private:
  void FillFolder(const PendingFolder& folder, FolderNames& names,
                  std::vector<PendingFolder>& pending);
  std::uint32_t Subfolders(std::uint32_t level);
  FileLook RandomLook();
  FileLook Changed(FileLook look);
  void WritePair(const TwinFolders& twins, const std::string& relative, const std::string& name);
  void WriteDifferingPair(const TwinFolders& twins, const std::string& relative,
                          const std::string& name);
  void WriteCopy(const TwinFolders& twins, const std::string& relative, const std::string& name,
                 bool rename, const FileLook& look);
  void WriteAdded(const TwinFolders& twins, const std::string& relative, FolderNames& names);

  Random random_;
  NameMaker names_;
  const TwinFolders& roots_;
  std::uint64_t filesLeft_;
  bool allDiffer_;
  Tally tally_;
};

std::uint32_t TreeGenerator::Subfolders(std::uint32_t level) {
  // Every top folder has a subfolder, so every branch is at least two levels deep.
  if (level == 1) return random_.Between(1, kMostSubfolders[level]);
  return random_.Below(kMostSubfolders[level] + 1);
}

FileLook TreeGenerator::RandomLook() {
  FileLook look;
  look.size = random_.Below(kMostContent + 1);
  look.written.tv_sec = kEarliestWrite + random_.Below(kWriteSpan);
  look.written.tv_nsec = random_.Below(1'000'000'000);
  return look;
}

// Another size or another last-write time, half of each.
FileLook TreeGenerator::Changed(FileLook look) {
  if (random_.Below(2) == 0) {
    look.size = (look.size + random_.Between(1, kMostContent)) % (kMostContent + 1);
  } else {
    look.written.tv_sec += random_.Between(1, kLongestChange);
  }
  return look;
}

// The copy in B of a file meant to count as identical, checked for having been born in the
// same second as the original. The file system is asked: its clock can be finer than the
// coarse clock and a second ahead of it. A name without ASCII letters keeps its case.
void TreeGenerator::WriteCopy(const TwinFolders& twins, const std::string& relative,
                              const std::string& name, bool rename, const FileLook& look) {
  const std::string copyName = rename ? SwapAsciiCase(name) : name;
  twins.WriteB(copyName, look);
  tally_.pathUnitsB += Utf16Units(relative) + Utf16Units(copyName);
  if (!twins.BornTogether(name, copyName)) {
    ++tally_.bornApart;
  } else if (copyName != name) {
    ++tally_.renamed;
  } else {
    ++tally_.identical;
  }
}

// One file of A and, unless it is one of the removed ones, its copy in B.
void TreeGenerator::WritePair(const TwinFolders& twins, const std::string& relative,
                              const std::string& name) {
  const FileLook look = RandomLook();
  twins.WriteA(name, look);
  tally_.pathUnitsA += Utf16Units(relative) + Utf16Units(name);
  const std::uint32_t fate = random_.Below(10'000);
  if (fate < kRemovedShare) {
    ++tally_.removed;
  } else if (fate < kRemovedShare + kChangedShare) {
    twins.WriteB(name, Changed(look));
    tally_.pathUnitsB += Utf16Units(relative) + Utf16Units(name);
    ++tally_.changed;
  } else {
    const bool rename = fate < kRemovedShare + kChangedShare + kRenamedShare;
    WriteCopy(twins, relative, name, rename, look);
  }
}

// One file of A and its copy in B, written later: the two differ in last-write time only. Both
// are empty, as nothing that is timed reads content and a million empty files take no data
// blocks.
void TreeGenerator::WriteDifferingPair(const TwinFolders& twins, const std::string& relative,
                                       const std::string& name) {
  FileLook look = RandomLook();
  look.size = 0;
  twins.WriteA(name, look);
  look.written.tv_sec += random_.Between(1, kLongestChange);
  twins.WriteB(name, look);
  const std::uint64_t units = Utf16Units(relative) + Utf16Units(name);
  tally_.pathUnitsA += units;
  tally_.pathUnitsB += units;
  ++tally_.changed;
}

void TreeGenerator::WriteAdded(const TwinFolders& twins, const std::string& relative,
                               FolderNames& names) {
  const std::string name = names.Claim(names_.FileName());
  twins.WriteB(name, RandomLook());
  tally_.pathUnitsB += Utf16Units(relative) + Utf16Units(name);
  ++tally_.added;
}

// Writes the folder's files, then creates its subfolders and queues them.
void TreeGenerator::FillFolder(const PendingFolder& folder, FolderNames& names,
                               std::vector<PendingFolder>& pending) {
  const TwinFolders twins(roots_, folder.relative);
  // As a RelativePath: the separator, the folder and a separator before the name.
  const std::string relative = folder.relative.empty() ? "/" : "/" + folder.relative + "/";
  const std::uint64_t files = std::min<std::uint64_t>(
      filesLeft_, random_.Between(kFewestFilesPerFolder, kMostFilesPerFolder));
  for (std::uint64_t k = 0; k < files; ++k) {
    const std::string name = names.Claim(names_.FileName());
    if (allDiffer_) {
      WriteDifferingPair(twins, relative, name);
    } else {
      WritePair(twins, relative, name);
      if (random_.Chance(kAddedShare)) WriteAdded(twins, relative, names);
    }
  }
  filesLeft_ -= files;
  for (std::uint32_t k = Subfolders(folder.level); k > 0; --k) {
    const std::string name = names.Claim(names_.FolderName());
    twins.MakeSubfolder(name);
    ++tally_.folders;
    pending.push_back({relative.substr(1) + name, folder.level + 1});
  }
}

Tally TreeGenerator::Generate() {
  FolderNames rootNames;
  std::vector<PendingFolder> pending;
  FillFolder({"", 0}, rootNames, pending);
  while (filesLeft_ > 0) {
    if (pending.empty()) {
      // The tops so far are full: one more, with a tree of its own.
      const std::string name = rootNames.Claim(names_.FolderName());
      roots_.MakeSubfolder(name);
      ++tally_.folders;
      pending.push_back({name, 1});
    }
    const PendingFolder folder = std::move(pending.back());
    pending.pop_back();
    FolderNames names;
    FillFolder(folder, names, pending);
  }
  return tally_;
}

// One "label number" line per count, for people and for bench/run.sh alike.
void PrintTally(const Options& options, const Tally& tally) {
  const std::uint64_t filesB = options.files - tally.removed + tally.added;
  const std::pair<const char*, std::uint64_t> lines[] = {
      {"seed", options.seed},
      {"filesA", options.files},
      {"filesB", filesB},
      {"folders", tally.folders},
      {"removed", tally.removed},
      {"added", tally.added},
      {"changed", tally.changed},
      {"renamedCase", tally.renamed},
      {"bornApart", tally.bornApart},
      {"expectedIdentical", tally.identical + tally.renamed},
      {"expectedDifferent", tally.changed + tally.bornApart},
      {"pathBytes", 2 * (tally.pathUnitsA + tally.pathUnitsB)},
  };
  for (const auto& [label, value] : lines) {
    std::printf("%s %llu\n", label, static_cast<unsigned long long>(value));
  }
}

}  // namespace

}  // namespace quillmere::bench

int main(int argc, char** argv) {
  using namespace quillmere::bench;
  const auto options = ParseArguments(argc, argv);
  if (!options) {
    std::fputs(
        "usage: quillmere-bench-trees [--all-differ] OUTPUT FILES [SEED]\n"
        "  writes OUTPUT/A (FILES files) and OUTPUT/B; neither may exist yet\n"
        "  --all-differ: B is A with every file written later, nothing else changed\n",
        stderr);
    return 2;
  }
  try {
    const TwinFolders roots = TwinFolders::MakeRoots(options->output);
    PrintTally(*options, TreeGenerator(*options, roots).Generate());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillmere-bench-trees: %s\n", error.what());
    return 1;
  }
  return 0;
}
