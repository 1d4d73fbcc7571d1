// Looks a text up by halving in an index array that is ordered by its texts (TextCompare
// order), such as the one QuickSortIndex leaves.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::modBinarySearchStringText {

// What BinarySearchIndex returns when no entry equals the key.
inline constexpr std::int32_t kNotFound = -1;

// Returns a position p in 0..hi with texts[order[p]] equal to key under TextCompare (so in any
// letter case), or kNotFound. order(0..hi) must ascend by text; hi is -1 for an empty index.
template <class Texts>
std::int32_t BinarySearchIndex(const Texts& texts, const std::vector<std::int32_t>& order,
                               std::u16string_view key, std::int32_t hi) {
  std::int32_t lo = 0;
  while (hi >= lo) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const int comparison = platform::TextCompare(key, texts[order[mid]]);
    if (comparison == 0) return mid;
    if (comparison < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return kNotFound;
}

}  // namespace quillmere::modBinarySearchStringText
