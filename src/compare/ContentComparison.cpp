// Each thread of the crew takes the next pair, opens both files and reads them a block of each
// at a time. A file shorter or longer than the walk found, by the time it is read, changed while
// it was read: it is reported, never called the same.
#include "compare/ContentComparison.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <numeric>

#include "catalogue/WorkCrew.h"
#include "platform/ContentFile.h"
#include "platform/SystemError.h"

namespace quillmere {

namespace {

// Reads this large from each file at a time; with the few threads below, the memory a
// comparison holds whatever the files' sizes.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
// Pairs read at once where the run fixes no number of threads: several small files in flight
// on each drive.
constexpr int kDefaultReaders = 8;
// The most, whatever the run asks: each holds two blocks.
constexpr int kMostReaders = 16;
constexpr std::int32_t kWaitMilliseconds = 10;

// One reader thread's files and buffers.
struct Reader {
  explicit Reader(const ContentSides& sides)
      : probeRoot(sides.probeRoot),
        otherRoot(sides.otherRoot),
        probeBlock(std::make_unique_for_overwrite<char[]>(kBlockBytes)),
        otherBlock(std::make_unique_for_overwrite<char[]>(kBlockBytes)) {}

  platform::ContentRoot probeRoot;
  platform::ContentRoot otherRoot;
  platform::ContentFile probeFile;
  platform::ContentFile otherFile;
  std::unique_ptr<char[]> probeBlock;
  std::unique_ptr<char[]> otherBlock;
};

// Fills block with the next size bytes of file: 0 where it did, or the error (the file ended
// first: it changed while it was read).
std::int32_t ReadBlock(platform::ContentFile& file, char* block, std::size_t size) {
  for (std::size_t filled = 0; filled < size;) {
    const std::int64_t count = file.Read(block + filled, size - filled);
    if (count < 0) return platform::SavedError();
    if (count == 0) return platform::kChangedWhileReadError;
    filled += static_cast<std::size_t>(count);
  }
  return 0;
}

// Whether file has ended where the walk found its end: an error where it goes on, or cannot
// tell.
std::int32_t CheckEnd(platform::ContentFile& file, char* block) {
  const std::int64_t count = file.Read(block, 1);
  if (count < 0) return platform::SavedError();
  return count == 0 ? 0 : platform::kChangedWhileReadError;
}

class PairReader {
 public:
  PairReader(const ContentSides& sides, const std::atomic<bool>& stop,
             std::atomic<std::int64_t>& compared)
      : sides_(sides), stop_(stop), compared_(compared) {}

  // Reads pair with reader, and sets its verdict.
  void Read(ContentPair& pair, Reader& reader) const {
    const auto fail = [&pair](std::int32_t probeError, std::int32_t otherError) {
      pair.verdict = ContentVerdict::Unread;
      pair.probeError = probeError;
      pair.otherError = otherError;
    };
    const bool probeOpen = reader.probeFile.Open(reader.probeRoot, ProbePath(pair));
    const std::int32_t probeError = probeOpen ? 0 : platform::SavedError();
    const bool otherOpen = reader.otherFile.Open(reader.otherRoot, OtherPath(pair));
    const std::int32_t otherError = otherOpen ? 0 : platform::SavedError();
    if (!probeOpen || !otherOpen) {
      fail(probeError, otherError);
    } else {
      Compare(pair, reader, fail);
    }
    reader.probeFile.Close();
    reader.otherFile.Close();
  }

 private:
  std::u16string ProbePath(const ContentPair& pair) const {
    return sides_.probe.RelativePath(pair.probe);
  }
  std::u16string OtherPath(const ContentPair& pair) const {
    return sides_.other.RelativePath(pair.other);
  }

  template <class Fail>
  void Compare(ContentPair& pair, Reader& reader, const Fail& fail) const {
    std::uint64_t left = sides_.probe.Attributes()[pair.probe].Size;
    while (left > 0) {
      if (stop_) return;
      const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlockBytes));
      const std::int32_t probeError = ReadBlock(reader.probeFile, reader.probeBlock.get(), size);
      const std::int32_t otherError = ReadBlock(reader.otherFile, reader.otherBlock.get(), size);
      if (probeError != 0 || otherError != 0) return fail(probeError, otherError);
      compared_ += static_cast<std::int64_t>(size);
      left -= size;
      if (std::memcmp(reader.probeBlock.get(), reader.otherBlock.get(), size) != 0) {
        compared_ += static_cast<std::int64_t>(left);
        pair.verdict = ContentVerdict::Differ;
        return;
      }
    }
    const std::int32_t probeEnd = CheckEnd(reader.probeFile, reader.probeBlock.get());
    const std::int32_t otherEnd = CheckEnd(reader.otherFile, reader.otherBlock.get());
    if (probeEnd != 0 || otherEnd != 0) fail(probeEnd, otherEnd);
  }

  const ContentSides& sides_;
  const std::atomic<bool>& stop_;
  std::atomic<std::int64_t>& compared_;
};

int ReadersOf(const RunContext& context, std::size_t pairs) {
  const int count = ThreadsOf(context.options);
  const int wanted = std::min(count > 0 ? count : kDefaultReaders, kMostReaders);
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wanted), pairs));
}

}  // namespace

bool CompareContents(const ContentSides& sides, std::vector<ContentPair>& pairs,
                     const RunContext& context) {
  const std::int64_t total = std::accumulate(
      pairs.begin(), pairs.end(), std::int64_t{0},
      [&sides](std::int64_t sum, const ContentPair& p) {
        return sum + static_cast<std::int64_t>(sides.probe.Attributes()[p.probe].Size);
      });
  std::atomic<bool> stop = false;
  std::atomic<std::int64_t> compared = 0;
  const PairReader reader(sides, stop, compared);
  const int threads = ReadersOf(context, pairs.size());
  std::vector<std::unique_ptr<Reader>> readers(static_cast<std::size_t>(threads) + 1);
  WorkCrew crew(static_cast<std::int32_t>(pairs.size()), threads,
                [&](std::int32_t piece, int worker) {
                  std::unique_ptr<Reader>& own = readers[static_cast<std::size_t>(worker)];
                  if (!own) own = std::make_unique<Reader>(sides);
                  reader.Read(pairs[static_cast<std::size_t>(piece)], *own);
                });
  while (!crew.FinishedWithin(kWaitMilliseconds)) {
    context.view.ContentCompared(compared, total);
    if (!context.YieldToWindow()) {
      stop = true;
      crew.Stop();
      return false;
    }
  }
  context.view.ContentCompared(compared, total);
  return true;
}

}  // namespace quillmere
