// Orders an index array by the texts it refers to, in TextCompare order, without moving the
// texts: a three-way quick sort with median-of-three or ninther pivots over an insertion sort.
// Catalogue paths (CataloguePath) keep the sort keys their comparisons build; plain texts
// (views or strings) compare by the platform's TextCompare.
#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::modSortStringPtr {

// Plain texts compare by the platform's TextCompare; catalogue paths by their own overload.
using platform::TextCompare;

// Ranges of at most this many entries are left to the insertion sort.
inline constexpr std::int32_t kInsertionSortMaxEntries = 16;
// Ranges of at least this many entries take their pivot from nine samples, not three.
inline constexpr std::int32_t kNintherMinEntries = 41;

// What texts[k] gives for a texts container.
template <class Texts>
using TextArrayElement = decltype(std::declval<const Texts&>()[std::int32_t{}]);

// A text that TextCompare orders.
template <class Text>
concept ComparableText = requires(const Text& text) {
  { TextCompare(text, text) } -> std::same_as<int>;
};

// A texts container whose elements TextCompare orders, viewed in place: texts[k] gives a text,
// a view or a CataloguePath that stays where it is, never a fresh string (whose view would
// dangle while it is in use).
template <class Texts>
concept TextArray = ComparableText<std::remove_cvref_t<TextArrayElement<Texts>>> &&
    !std::same_as<std::remove_cv_t<TextArrayElement<Texts>>, std::u16string>;

namespace detail {

// The text that position pos of order refers to.
template <TextArray Texts>
TextArrayElement<Texts> TextAt(const Texts& texts, const std::vector<std::int32_t>& order,
                               std::int32_t pos) {
  return texts[order[pos]];
}

template <class Text>
bool Less(const Text& x, const Text& y) {
  return TextCompare(x, y) < 0;
}
template <class Text>
bool Greater(const Text& x, const Text& y) {
  return TextCompare(x, y) > 0;
}
template <class Text>
bool Equal(const Text& x, const Text& y) {
  return TextCompare(x, y) == 0;
}

// Where a partition leaves its range: lo..lessEnd holds texts not above the pivot,
// greaterBegin..hi texts not below it, and every position between them the pivot's equal.
struct PartitionBounds {
  std::int32_t lessEnd;
  std::int32_t greaterBegin;
};

// Bentley-McIlroy partition of lo..hi (at least two entries) around the text at hi. Texts equal
// to the pivot are gathered at both ends first and swapped into the middle at the end.
template <TextArray Texts>
PartitionBounds PartitionAroundLast(const Texts& texts, std::vector<std::int32_t>& order,
                                    std::int32_t lo, std::int32_t hi) {
  const auto& pivot = TextAt(texts, order, hi);
  std::int32_t i = lo - 1;
  std::int32_t j = hi;
  std::int32_t leftEqualEnd = lo - 1;  // lo..leftEqualEnd hold texts equal to the pivot
  std::int32_t rightEqualBegin = hi;   // rightEqualBegin..hi - 1 as well
  for (;;) {
    // The pivot stays at hi until the loop ends and is not less than itself, so the upward scan
    // stops at hi at the latest and needs no bound test.
    ++i;
    while (Less(TextAt(texts, order, i), pivot)) {
      assert(i < hi && "the pivot must stop the upward scan");
      ++i;
    }
    // Nothing below lo is sure to stop the downward scan, so it tests the bound.
    do {
      if (j == lo) break;
      --j;
    } while (Less(pivot, TextAt(texts, order, j)));
    if (i >= j) break;
    std::swap(order[i], order[j]);
    if (Equal(TextAt(texts, order, i), pivot)) {
      ++leftEqualEnd;
      std::swap(order[leftEqualEnd], order[i]);
    }
    if (Equal(TextAt(texts, order, j), pivot)) {
      --rightEqualBegin;
      std::swap(order[rightEqualBegin], order[j]);
    }
  }
  std::swap(order[i], order[hi]);
  j = i - 1;
  i = i + 1;
  // Both loops stop short of leftEqualEnd and rightEqualBegin: the equal texts there stay on
  // their sides, where the recursive sorts put them in place.
  for (std::int32_t k = lo; k <= leftEqualEnd - 1; ++k) {
    std::swap(order[k], order[j]);
    --j;
  }
  for (std::int32_t k = hi - 1; k >= rightEqualBegin + 1; --k) {
    std::swap(order[k], order[i]);
    ++i;
  }
  return {j, i};
}

}  // namespace detail

// Returns whichever of the positions a, b, c of order holds the median of their three texts.
template <TextArray Texts>
std::int32_t MedianOfThree(const Texts& texts, const std::vector<std::int32_t>& order,
                           std::int32_t a, std::int32_t b, std::int32_t c) {
  const auto& x = detail::TextAt(texts, order, a);
  const auto& y = detail::TextAt(texts, order, b);
  const auto& z = detail::TextAt(texts, order, c);
  if (detail::Less(x, y)) {
    if (detail::Less(y, z)) return b;
    return detail::Less(x, z) ? c : a;
  }
  if (detail::Greater(y, z)) return b;
  return detail::Greater(x, z) ? c : a;
}

// Returns the position in lo..hi whose text is to be the pivot of a range too long for the
// insertion sort: the median of the first, middle and last texts, or Tukey's ninther of nine
// texts spread over a long range, so that ordered and reversed input split evenly.
template <TextArray Texts>
std::int32_t ChoosePivot(const Texts& texts, const std::vector<std::int32_t>& order,
                         std::int32_t lo, std::int32_t hi) {
  const std::int32_t count = hi - lo + 1;
  const std::int32_t mid = lo + count / 2;
  if (count < kNintherMinEntries) return MedianOfThree(texts, order, lo, mid, hi);
  const std::int32_t spacing = count / 8;
  const std::int32_t low = MedianOfThree(texts, order, lo, lo + spacing, lo + 2 * spacing);
  const std::int32_t middle = MedianOfThree(texts, order, mid - spacing, mid, mid + spacing);
  const std::int32_t high = MedianOfThree(texts, order, hi - 2 * spacing, hi - spacing, hi);
  return MedianOfThree(texts, order, low, middle, high);
}

// Sorts order(lo..hi) in place; meant for short ranges. Ranges of fewer than two entries,
// including empty ones (hi < lo), are left as they are.
template <TextArray Texts>
void InsertionSortIndex(const Texts& texts, std::vector<std::int32_t>& order, std::int32_t lo,
                        std::int32_t hi) {
  for (std::int32_t k = hi; k >= lo + 1; --k) {
    if (detail::Greater(detail::TextAt(texts, order, k - 1), detail::TextAt(texts, order, k))) {
      std::swap(order[k - 1], order[k]);
    }
  }
  for (std::int32_t k = lo + 2; k <= hi; ++k) {
    const std::int32_t moving = order[k];
    const auto& text = texts[moving];
    std::int32_t m = k;
    // The pass above left the smallest text at lo, so the shift stops at lo + 1 at the latest
    // and needs no bound test.
    while (detail::Less(text, detail::TextAt(texts, order, m - 1))) {
      assert(m - 1 > lo && "the smallest text at lo must stop the shift");
      order[m] = order[m - 1];
      --m;
    }
    order[m] = moving;
  }
}

// Sorts order(lo..hi) in place so that the texts it refers to ascend; texts are only read.
// The whole index is sorted with lo = 0 and hi = its last position (-1 when it is empty).
template <TextArray Texts>
void QuickSortIndex(const Texts& texts, std::vector<std::int32_t>& order, std::int32_t lo,
                    std::int32_t hi) {
  if (hi - lo + 1 <= kInsertionSortMaxEntries) {
    InsertionSortIndex(texts, order, lo, hi);
    return;
  }
  const std::int32_t pivotPos = ChoosePivot(texts, order, lo, hi);
  std::swap(order[pivotPos], order[hi]);
  const auto [lessEnd, greaterBegin] = detail::PartitionAroundLast(texts, order, lo, hi);
  if (lessEnd - lo < hi - greaterBegin) {
    QuickSortIndex(texts, order, lo, lessEnd);
    QuickSortIndex(texts, order, greaterBegin, hi);
  } else {
    QuickSortIndex(texts, order, greaterBegin, hi);
    QuickSortIndex(texts, order, lo, lessEnd);
  }
}

}  // namespace quillmere::modSortStringPtr
