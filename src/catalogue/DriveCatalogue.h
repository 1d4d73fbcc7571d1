// The record of one drive's files for one comparison: paths, attribute keys, the sorted
// index and each file's match state, and the paths' sort keys as far as they were needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/AttributeKey.h"
#include "catalogue/PackedTexts.h"
#include "catalogue/SortKeyCache.h"
#include "platform/Locale.h"
#include "platform/PathPieces.h"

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
  // Paths ordered and compared under the user's locale, or under locale (which must outlive
  // the catalogue).
  DriveCatalogue() : DriveCatalogue(platform::UserLocale()) {}
  explicit DriveCatalogue(const platform::Locale& locale) : locale_(&locale) {}

  // Forgets every file, so that the catalogue can be built again from nothing, under the same
  // locale.
  void Clear();

  const platform::Locale& Locale() const { return *locale_; }

  // Appends one file: its RelativePath is folder, which ends in the separator (or is empty),
  // then name, which holds none.
  void AddFile(const AttributeKey& key, std::u16string_view folder, std::u16string_view name);

  // The file count is LastIndex + 1.
  std::int32_t LastIndex() const { return owns_.Size() - 1; }
  // The RelativePath of file k (in the order found), as its folder's text and its own.
  platform::PathPieces Path(std::int32_t k) const {
    return {folders_[fileFolders_[static_cast<std::size_t>(k)]], owns_[k]};
  }
  std::u16string RelativePath(std::int32_t k) const { return Path(k).Text(); }
  // The folders files were added in, each once in a row (the same text may come again later):
  // their texts without the separator that ends them, and which one holds file k.
  std::u16string_view Folder(std::int32_t f) const { return folders_[f]; }
  std::int32_t FolderOf(std::int32_t k) const { return fileFolders_[static_cast<std::size_t>(k)]; }
  const std::vector<AttributeKey>& Attributes() const { return attributes_; }

  // Lists the paths in ascending TextCompare order, the same name by code units (SortCatalogue).
  std::vector<std::int32_t> Order;
  std::vector<std::int32_t> MatchState;
  // Built while sorting and searching; only ever adds what the paths already determine.
  mutable SortKeyCache SortKeys;

 private:
  const platform::Locale* locale_;
  // Each folder's text once, without the separator that ends it: a folder's files are added
  // one after another.
  PathList folders_;
  std::vector<std::int32_t> fileFolders_;
  // Each file's own piece of its path, from its last separator on.
  PathList owns_;
  std::vector<AttributeKey> attributes_;
};

// Path k of a catalogue, as the sort and the search compare it.
struct CataloguePath {
  const DriveCatalogue* catalogue;
  std::int32_t k;

  platform::PathPieces Text() const { return catalogue->Path(k); }
  std::string_view Key() const {
    return catalogue->SortKeys.KeyOf(catalogue->Locale(), k, catalogue->LastIndex() + 1, Text());
  }
};

// TextCompare of two catalogue paths, with their kept sort keys, under the locale of x's
// catalogue (which y's shares).
inline int TextCompare(const CataloguePath& x, const CataloguePath& y) {
  return platform::CompareTexts(
      x.catalogue->Locale(), x.Text(), y.Text(), [&x] { return x.Key(); },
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
// The same for MatchState alone.
void PrepareMatchStates(DriveCatalogue& catalogue);

// Whether position pos of the catalogue's Order is the same name as the one before it.
bool SameNameAsPrevious(const DriveCatalogue& catalogue, std::int32_t pos);
// Where each of pieces ranges of the catalogue's Order begins, then one past its end: ranges of
// about one size, each beginning where a group of the same name does, so that no group is split.
std::vector<std::int32_t> GroupRanges(const DriveCatalogue& catalogue, std::int32_t pieces);

}  // namespace quillmere
