// The bytes of the pairs of files whose sizes agree, compared on threads of their own while the
// run's thread yields to the window: both drives read at once (each thread reads a pair, block
// by block, in large reads into buffers of its own), a pair given up at its first block that
// differs, and memory bounded by the threads' buffers whatever the files' sizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/RunContext.h"

namespace quillmere {

enum class ContentVerdict : std::uint8_t { Same, Differ, Unread };

// One pair to read: file probe of the probe side and its partner other, of one size; then what
// reading them found, and for a pair Unread the error of each side (0 where it was read).
struct ContentPair {
  std::int32_t probe;
  std::int32_t other;
  ContentVerdict verdict = ContentVerdict::Same;
  std::int32_t probeError = 0;
  std::int32_t otherError = 0;
};

// The two drives: their catalogues and roots (a letter, ":" and the separator).
struct ContentSides {
  const DriveCatalogue& probe;
  std::u16string probeRoot;
  const DriveCatalogue& other;
  std::u16string otherRoot;
};

// Reads every pair and sets its verdict, telling the view how many bytes of how many are
// compared as it goes. False when the window closed (or the user asked to stop) meanwhile:
// the pairs still being read stop at their next block.
bool CompareContents(const ContentSides& sides, std::vector<ContentPair>& pairs,
                     const RunContext& context);

}  // namespace quillmere
