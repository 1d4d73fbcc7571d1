// Looks a text up by halving in an index array that is ordered by its texts (TextCompare
// order), such as the one QuickSortIndex leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::modBinarySearchStringText {

// Plain texts compare by the platform's TextCompare; catalogue paths by their own overload.
using platform::TextCompare;

// What BinarySearchIndex returns when no entry equals the key.
inline constexpr std::int32_t kNotFound = -1;

// Returns a position p in 0..hi with texts[order[p]] equal to key under TextCompare (the same
// name, in any letter case), or kNotFound; key is of the kind texts holds. order(0..hi) must ascend
// by text; hi is -1 for an empty index.
template <class Texts, class Text>
std::int32_t BinarySearchIndex(const Texts& texts, const std::vector<std::int32_t>& order,
                               const Text& key, std::int32_t hi) {
  std::int32_t lo = 0;
  while (hi >= lo) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const int comparison = TextCompare(key, texts[order[mid]]);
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
