// Looking texts up in an index array that is ordered by its texts (TextCompare order), such as
// the one QuickSortIndex leaves, for keys that come in ascending order themselves: each search
// starts where the one before ended.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::modBinarySearchStringText {

// Plain texts compare by the platform's TextCompare; catalogue paths by their own overload.
using platform::TextCompare;

// The first position p in from..hi + 1 whose text, texts[order[p]], is not below key under
// TextCompare (hi + 1 when every text from `from` on is below it); key is of the kind texts
// holds. order(from..hi) must ascend by text. It looks 1, 2, 4, ... positions ahead, then
// halves what is left: a key close to from costs a comparison or two, a key far away no more
// than a search of the whole index would.
template <class Texts, class Text>
std::int32_t LowerBoundFrom(const Texts& texts, const std::vector<std::int32_t>& order,
                            const Text& key, std::int32_t from, std::int32_t hi) {
  std::int32_t lo = from;     // every text before lo is below key
  std::int32_t end = hi + 1;  // the text at end, if any, is not below key
  for (std::int64_t step = 1; lo < end; step *= 2) {
    const std::int32_t probe =
        static_cast<std::int32_t>(std::min<std::int64_t>(lo + step, end) - 1);
    if (TextCompare(texts[order[probe]], key) >= 0) {
      end = probe;
      break;
    }
    lo = probe + 1;
  }
  while (lo < end) {
    const std::int32_t mid = lo + (end - lo) / 2;
    if (TextCompare(texts[order[mid]], key) < 0) {
      lo = mid + 1;
    } else {
      end = mid;
    }
  }
  return lo;
}

}  // namespace quillmere::modBinarySearchStringText
