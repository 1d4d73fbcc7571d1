// Trees of files of realistic sizes for comparing contents: A, B a copy of it written byte for
// byte (no links, so the two hold pages of their own in the cache), and C a copy in which about
// one file in a hundred has one byte changed at a random place, its times kept. Sizes run from
// 1 KiB to 64 MiB: most files small, a few very large, about BYTES in all. The same trees for
// the same seed; a tally on standard output.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Number.h"
#include "Random.h"

namespace fs = std::filesystem;
using quillmere::bench::Random;

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = kKiB * kKiB;
constexpr std::uint64_t kSmallest = kKiB;
constexpr std::uint64_t kLargest = 64 * kMiB;
constexpr std::uint64_t kFilesPerFolder = 100;
// One file in this many is very large (16 to 64 MiB); the others 1 KiB to 1 MiB, evenly on a
// logarithmic scale.
constexpr std::uint32_t kLargeEvery = 500;
constexpr std::uint32_t kChangedPerTenThousand = 100;

std::vector<std::uint64_t> Sizes(std::uint64_t files, std::uint64_t bytes, Random& random) {
  std::vector<std::uint64_t> sizes(files);
  double sum = 0;
  for (std::uint64_t& size : sizes) {
    const double share = random.Below(1'000'000) / 1e6;
    size =
        random.Below(kLargeEvery) == 0
            ? 16 * kMiB + random.Below(48 * kMiB)
            : static_cast<std::uint64_t>(static_cast<double>(kSmallest) * std::pow(1024.0, share));
    sum += static_cast<double>(size);
  }
  const double scale = static_cast<double>(bytes) / sum;
  for (std::uint64_t& size : sizes) {
    size = std::clamp<std::uint64_t>(static_cast<std::uint64_t>(static_cast<double>(size) * scale),
                                     kSmallest, kLargest);
  }
  return sizes;
}

void Fill(std::string& block, Random& random) {
  for (std::size_t i = 0; i + 8 <= block.size(); i += 8) {
    const std::uint64_t word = random.Next();
    std::copy_n(reinterpret_cast<const char*>(&word), 8, block.data() + i);
  }
}

// Writes size bytes of the generator's to the same path below each of roots; the last root's
// copy has the byte at changeAt flipped, where changeAt is below size.
void WriteFile(const std::vector<fs::path>& roots, const fs::path& relative, std::uint64_t size,
               std::uint64_t changeAt, Random& random, std::string& block) {
  std::vector<std::ofstream> outs;
  for (const fs::path& root : roots) {
    fs::create_directories((root / relative).parent_path());
    outs.emplace_back(root / relative, std::ios::binary);
  }
  for (std::uint64_t done = 0; done < size;) {
    const std::uint64_t piece = std::min<std::uint64_t>(block.size(), size - done);
    Fill(block, random);
    for (std::size_t r = 0; r < outs.size(); ++r) {
      const bool changed = r + 1 == outs.size() && changeAt >= done && changeAt < done + piece;
      if (changed) block[changeAt - done] ^= 0x5A;
      outs[r].write(block.data(), static_cast<std::streamsize>(piece));
      if (changed) block[changeAt - done] ^= 0x5A;
    }
    done += piece;
  }
  for (std::ofstream& out : outs) out.close();
  // The copies' last writes are the original's, so that only their bytes tell them apart.
  const fs::file_time_type written = fs::last_write_time(roots.front() / relative);
  for (const fs::path& root : roots) fs::last_write_time(root / relative, written);
}

// A name of letter, number and suffix ("f12.bin").
std::string Named(char letter, std::uint64_t number, const char* suffix) {
  std::string name(1, letter);
  name.append(std::to_string(number)).append(suffix);
  return name;
}

std::optional<std::uint64_t> Argument(int argc, char** argv, int at, std::uint64_t otherwise) {
  return argc > at ? quillmere::bench::Number(argv[at]) : otherwise;
}

}  // namespace

int main(int argc, char** argv) {
  const auto files = Argument(argc, argv, 2, 20000);
  const auto bytes = Argument(argc, argv, 3, 4096 * kMiB);
  const auto seed = Argument(argc, argv, 4, 1);
  if (argc < 2 || argc > 5 || !files || *files == 0 || !bytes || !seed || fs::exists(argv[1])) {
    std::cerr << "usage: quillmere-bench-content OUTPUT [FILES [BYTES [SEED]]]\n"
                 "  writes OUTPUT/A, its copy OUTPUT/B, and OUTPUT/C, a copy with one file in a\n"
                 "  hundred changed in one byte; OUTPUT may not exist yet\n";
    return 2;
  }
  Random random(*seed);
  const fs::path out = argv[1];
  const std::vector<fs::path> roots{out / "A", out / "B", out / "C"};
  const std::vector<std::uint64_t> sizes = Sizes(*files, *bytes, random);
  std::string block(kMiB, '\0');
  std::uint64_t total = 0;
  std::uint64_t changed = 0;
  for (std::uint64_t k = 0; k < *files; ++k) {
    const fs::path relative = fs::path(Named('d', k / kFilesPerFolder, "")) / Named('f', k, ".bin");
    const bool change = random.Chance(kChangedPerTenThousand);
    const std::uint64_t changeAt = change ? random.Next() % sizes[k] : sizes[k];
    WriteFile(roots, relative, sizes[k], changeAt, random, block);
    total += sizes[k];
    changed += change ? 1 : 0;
  }
  std::cout << "files " << *files << "\nbytes " << total << "\nchanged " << changed << "\n";
  return 0;
}
