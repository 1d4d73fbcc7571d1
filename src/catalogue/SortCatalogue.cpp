// Paths whose names can all stand in the folder tree (most of them, in most locales) are
// ordered by it, those alike at the primary level among themselves by whole paths; the others
// by QuickSortIndex, then merged in. That order is the only one QuickSortIndex could give
// unless some paths are the same name: then QuickSortIndex itself places them, comparing
// positions in that order instead of paths.
#include "catalogue/SortCatalogue.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "catalogue/FolderTreeOrder.h"
#include "sort/BinarySearchStringText.h"
#include "sort/SortStringPtr.h"

namespace quillmere {

namespace {

// A path by its position in the catalogue's order, paths of one name sharing one.
struct RankedPath {
  std::int32_t rank;
};

int TextCompare(RankedPath x, RankedPath y) {
  return (x.rank > y.rank) - (x.rank < y.rank);
}

class RankedPaths {
 public:
  explicit RankedPaths(const std::vector<std::int32_t>& ranks) : ranks_(ranks) {}
  RankedPath operator[](std::int32_t k) const { return {ranks_[static_cast<std::size_t>(k)]}; }

 private:
  const std::vector<std::int32_t>& ranks_;
};

// Orders each run of paths alike at the primary level by whole paths; sameName then tells
// whether each listed path is the same name as the one before it.
void OrderAlikeRuns(const DriveCatalogue& catalogue, FolderTreeOrder& tree,
                    std::vector<bool>& sameName) {
  const SortablePaths paths(catalogue);
  const auto listed = static_cast<std::int32_t>(tree.Listed.size());
  sameName.assign(tree.Listed.size(), false);
  for (std::int32_t first = 0; first < listed;) {
    std::int32_t last = first;
    while (last + 1 < listed && tree.AlikeAsPrevious[static_cast<std::size_t>(last + 1)]) ++last;
    if (last > first) {
      modSortStringPtr::QuickSortIndex(paths, tree.Listed, first, last);
      for (std::int32_t i = first + 1; i <= last; ++i) {
        sameName[static_cast<std::size_t>(i)] =
            TextCompare(paths[tree.Listed[static_cast<std::size_t>(i - 1)]],
                        paths[tree.Listed[static_cast<std::size_t>(i)]]) == 0;
      }
    }
    first = last + 1;
  }
}

// The ascending merge of the listed paths and the others, both ascending, into
// catalogue.Order; whether each is the same name as the one before it into sameName, which
// holds that for the listed ones on entry.
void Merge(const FolderTreeOrder& tree, DriveCatalogue& catalogue, std::vector<bool>& sameName) {
  const SortablePaths paths(catalogue);
  const std::int32_t lastListed = static_cast<std::int32_t>(tree.Listed.size()) - 1;
  std::vector<std::int32_t>& order = catalogue.Order;
  std::vector<bool> merged;
  order.clear();
  // Where the next listed path is, and whether the last one merged was the listed one before.
  std::int32_t next = 0;
  bool afterListed = false;
  const auto append = [&](std::int32_t k, bool listed) {
    const bool same = listed && afterListed
                          ? sameName[static_cast<std::size_t>(next)]
                          : !order.empty() && TextCompare(paths[order.back()], paths[k]) == 0;
    order.push_back(k);
    merged.push_back(same);
    afterListed = listed;
  };
  for (const std::int32_t other : tree.Others) {
    const std::int32_t end = modBinarySearchStringText::LowerBoundFrom(
        paths, tree.Listed, paths[other], next, lastListed);
    for (; next < end; ++next) append(tree.Listed[static_cast<std::size_t>(next)], true);
    append(other, false);
  }
  for (; next <= lastListed; ++next) append(tree.Listed[static_cast<std::size_t>(next)], true);
  sameName = std::move(merged);
}

// QuickSortIndex of catalogue.Order, which is already ascending, where some paths are the same
// name: their positions decide instead of their paths.
void PlaceSameNames(DriveCatalogue& catalogue, const std::vector<bool>& sameName) {
  std::vector<std::int32_t>& order = catalogue.Order;
  std::vector<std::int32_t> ranks(order.size());
  std::int32_t rank = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && !sameName[i]) ++rank;
    ranks[static_cast<std::size_t>(order[i])] = rank;
  }
  std::iota(order.begin(), order.end(), 0);
  modSortStringPtr::QuickSortIndex(RankedPaths(ranks), order, 0, catalogue.LastIndex());
}

}  // namespace

void SortCatalogue(DriveCatalogue& catalogue) {
  const platform::NameOrder* names = platform::UserLocale().TreeOrder();
  if (names == nullptr) {
    modSortStringPtr::QuickSortIndex(SortablePaths(catalogue), catalogue.Order, 0,
                                     catalogue.LastIndex());
    return;
  }
  FolderTreeOrder tree = OrderByFolderTree(catalogue, *names);
  std::vector<bool> sameName;
  OrderAlikeRuns(catalogue, tree, sameName);
  modSortStringPtr::QuickSortIndex(SortablePaths(catalogue), tree.Others, 0,
                                   static_cast<std::int32_t>(tree.Others.size()) - 1);
  Merge(tree, catalogue, sameName);
  if (std::find(sameName.begin(), sameName.end(), true) != sameName.end()) {
    PlaceSameNames(catalogue, sameName);
  }
}

}  // namespace quillmere
