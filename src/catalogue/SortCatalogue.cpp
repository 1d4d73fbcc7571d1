// Paths whose names can all stand in the folder tree (most of them, in most locales) are
// ordered by it, those alike at the primary level among themselves by whole paths; the others
// by QuickSortIndex, then merged in. Paths that are the same name are then put in the order of
// their code units.
#include "catalogue/SortCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "catalogue/FolderTreeOrder.h"
#include "catalogue/WorkCrew.h"
#include "sort/BinarySearchStringText.h"
#include "sort/SortStringPtr.h"

namespace quillmere {

namespace {

// Pieces of the order per thread, so that one whose runs take longer does not hold the others up.
constexpr std::int32_t kPiecesPerThread = 8;

// Orders each run of paths alike at the primary level by whole paths.
void OrderAlikeRuns(const DriveCatalogue& catalogue, FolderTreeOrder& tree) {
  const SortablePaths paths(catalogue);
  const auto listed = static_cast<std::int32_t>(tree.Listed.size());
  for (std::int32_t first = 0; first < listed;) {
    std::int32_t last = first;
    while (last + 1 < listed && tree.AlikeAsPrevious[static_cast<std::size_t>(last + 1)]) ++last;
    if (last > first) modSortStringPtr::QuickSortIndex(paths, tree.Listed, first, last);
    first = last + 1;
  }
}

// The ascending merge of the listed paths and the others, both ascending, into catalogue.Order.
void Merge(const FolderTreeOrder& tree, DriveCatalogue& catalogue) {
  const SortablePaths paths(catalogue);
  const std::int32_t lastListed = static_cast<std::int32_t>(tree.Listed.size()) - 1;
  std::vector<std::int32_t>& order = catalogue.Order;
  order.clear();
  std::int32_t next = 0;  // where the next listed path is
  for (const std::int32_t other : tree.Others) {
    const std::int32_t end = modBinarySearchStringText::LowerBoundFrom(
        paths, tree.Listed, paths[other], next, lastListed);
    order.insert(order.end(), tree.Listed.begin() + next, tree.Listed.begin() + end);
    order.push_back(other);
    next = end;
  }
  order.insert(order.end(), tree.Listed.begin() + next, tree.Listed.end());
}

// Paths that are the same name stand side by side in catalogue.Order: each run of them is put
// in the order of their code units as written, so that the order is the same however the walk
// happened to find them (paths alike even in those, which no one file system lists, in the
// order found). Ranges of the order that begin such runs are looked through on threads, where
// each range begins is found before any run is reordered.
void OrderSameNamesByUnits(DriveCatalogue& catalogue, int threads) {
  const auto byUnits = [&catalogue](std::int32_t x, std::int32_t y) {
    const int order = platform::CompareUnits(catalogue.Path(x), catalogue.Path(y));
    return order != 0 ? order < 0 : x < y;
  };
  const int crew = CrewSize(threads, catalogue.LastIndex() + 1);
  const std::int32_t pieces = crew * kPiecesPerThread;
  const std::vector<std::int32_t> starts = GroupRanges(catalogue, pieces);
  WorkCrew(pieces, crew - 1, [&](std::int32_t piece, int) {
    const std::int32_t end = starts[static_cast<std::size_t>(piece + 1)];
    for (std::int32_t first = starts[static_cast<std::size_t>(piece)]; first < end;) {
      std::int32_t last = first;
      while (last + 1 < end && SameNameAsPrevious(catalogue, last + 1)) ++last;
      if (last > first) {
        std::sort(catalogue.Order.begin() + first, catalogue.Order.begin() + last + 1, byUnits);
      }
      first = last + 1;
    }
  }).Finish();
}

}  // namespace

void SortCatalogue(DriveCatalogue& catalogue, int threads) {
  if (catalogue.Locale().TreeOrder() == nullptr) {
    modSortStringPtr::QuickSortIndex(SortablePaths(catalogue), catalogue.Order, 0,
                                     catalogue.LastIndex());
    OrderSameNamesByUnits(catalogue, threads);
    return;
  }
  FolderTreeResolver tree(catalogue);
  SortCatalogue(catalogue, threads, tree);
}

void SortCatalogue(DriveCatalogue& catalogue, int threads, FolderTreeResolver& tree) {
  FolderTreeOrder order = tree.Order(threads);
  OrderAlikeRuns(catalogue, order);
  modSortStringPtr::QuickSortIndex(SortablePaths(catalogue), order.Others, 0,
                                   static_cast<std::int32_t>(order.Others.size()) - 1);
  Merge(order, catalogue);
  OrderSameNamesByUnits(catalogue, threads);
}

}  // namespace quillmere
