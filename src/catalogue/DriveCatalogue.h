// The record of one drive's files for one comparison: paths, attribute keys, the sorted
// index and each file's match state, and the paths' sort keys as far as they were needed.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/AttributeKey.h"
#include "catalogue/PackedTexts.h"
#include "catalogue/SortKeyCache.h"

namespace quillmere {

enum MatchStateCode : std::int32_t {
  Unvisited = -2,
  Identical = 0,
  Different = 1,
  OnlyOnFirst = -1,
  OnlyOnSecond = 2,
};

class DriveCatalogue {
 public:
  // Forgets every file, so that the catalogue can be built again from nothing.
  void Clear();

  // Appends one file: its RelativePath, made of pieces one after another, and its key.
  template <class... Pieces>
  void AddFile(const AttributeKey& key, const Pieces&... pathPieces) {
    paths_.Append(pathPieces...);
    attributes_.push_back(key);
  }

  // The file count is LastIndex + 1.
  std::int32_t LastIndex() const { return paths_.Size() - 1; }
  // RelativePath of each file, in the order found.
  const PathList& Paths() const { return paths_; }
  const std::vector<AttributeKey>& Attributes() const { return attributes_; }

  std::vector<std::int32_t> Order;  // lists Paths in ascending TextCompare order
  std::vector<std::int32_t> MatchState;
  // Built while sorting and searching; only ever adds what the paths already determine.
  mutable SortKeyCache SortKeys;

 private:
  PathList paths_;
  std::vector<AttributeKey> attributes_;
};

// Path k of a catalogue, as the sort and the search compare it.
struct CataloguePath {
  const DriveCatalogue* catalogue;
  std::int32_t k;

  std::u16string_view Text() const { return catalogue->Paths()[k]; }
  std::string_view Key() const { return catalogue->SortKeys.KeyOf(catalogue->Paths(), k); }
};

// TextCompare of two catalogue paths, with their kept sort keys.
inline int TextCompare(const CataloguePath& x, const CataloguePath& y) {
  return platform::CompareTexts(
      platform::UserLocale(), x.Text(), y.Text(), [&x] { return x.Key(); },
      [&y] { return y.Key(); });
}

// A catalogue's paths, as the sort and the search take them.
class SortablePaths {
 public:
  explicit SortablePaths(const DriveCatalogue& catalogue) : catalogue_(&catalogue) {}
  CataloguePath operator[](std::int32_t k) const { return {catalogue_, k}; }

 private:
  const DriveCatalogue* catalogue_;
};

// Sets up Order as 0, 1, 2, ... and every MatchState as Unvisited, one entry per file.
void PrepareIndex(DriveCatalogue& catalogue);

}  // namespace quillmere
