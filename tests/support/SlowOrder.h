// The order that every fast path of the comparison must give, computed the slow way: the sort
// keys of the texts' case foldings under the locale, ties broken by the folded code units; and
// a catalogue's one order, the paths of one name by their code units as written.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "platform/CaseFolding.h"
#include "platform/Locale.h"
#include "platform/PathPieces.h"

namespace quillmere::test {

inline int Sign(int value) {
  return (value > 0) - (value < 0);
}

// -1, 0 or 1 as x and y compare by the keys of their foldings, then by their folded units.
inline int SlowTextCompare(const platform::Locale& locale, std::u16string_view x,
                           std::u16string_view y) {
  std::u16string folded;
  std::string xKey;
  std::string yKey;
  platform::MakeSortKey(locale, x, xKey, folded);
  platform::MakeSortKey(locale, y, yKey, folded);
  const int byKey = Sign(xKey.compare(yKey));
  return byKey != 0 ? byKey : Sign(platform::CompareFolded(x, y));
}

// The positions 0..LastIndex of catalogue's files in the order SortCatalogue must give them:
// by SlowTextCompare under the catalogue's locale, the same name by code units, then as found.
inline std::vector<std::int32_t> SlowCatalogueOrder(const DriveCatalogue& catalogue) {
  std::vector<std::int32_t> order(static_cast<std::size_t>(catalogue.LastIndex() + 1));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int32_t>(k);
  std::vector<std::u16string> paths;
  for (const std::int32_t k : order) paths.push_back(catalogue.RelativePath(k));
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t x, std::int32_t y) {
    const std::u16string& xPath = paths[static_cast<std::size_t>(x)];
    const std::u16string& yPath = paths[static_cast<std::size_t>(y)];
    const int order = SlowTextCompare(catalogue.Locale(), xPath, yPath);
    return order != 0 ? order < 0 : xPath < yPath;
  });
  return order;
}

}  // namespace quillmere::test
