// Catalogue paths as one of several threads compares them at once: under an instance of the
// locale of its own, with the sort keys the catalogues kept, read and never added to, and the
// keys they did not keep built in scratch of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/DriveCatalogue.h"

namespace quillmere {

class KeyScratch {
 public:
  explicit KeyScratch(const platform::Locale& locale) : locale_(locale) {}

  const platform::Locale& Locale() const { return locale_; }
  // The key of file k of catalogue, as the left (side 0) or right (side 1) text of a
  // comparison: the last key built for each side is kept, because a search compares one text
  // with many.
  std::string_view KeyOf(const DriveCatalogue& catalogue, std::int32_t k, int side);

 private:
  struct Built {
    const DriveCatalogue* catalogue = nullptr;
    std::int32_t k = -1;
    std::string key;
  };

  const platform::Locale& locale_;
  std::array<Built, 2> built_;
  std::u16string whole_;
  std::u16string folded_;
};

struct WorkerPath {
  const DriveCatalogue* catalogue;
  std::int32_t k;
  KeyScratch* scratch;

  platform::PathPieces Text() const { return catalogue->Path(k); }
};

// TextCompare of two catalogue paths, as that of CataloguePath gives it.
inline int TextCompare(const WorkerPath& x, const WorkerPath& y) {
  return platform::CompareTexts(
      x.scratch->Locale(), x.Text(), y.Text(),
      [&x] { return x.scratch->KeyOf(*x.catalogue, x.k, 0); },
      [&y] { return y.scratch->KeyOf(*y.catalogue, y.k, 1); });
}

// A catalogue's paths, as one thread's search takes them.
class WorkerPaths {
 public:
  WorkerPaths(const DriveCatalogue& catalogue, KeyScratch& scratch)
      : catalogue_(&catalogue), scratch_(&scratch) {}
  WorkerPath operator[](std::int32_t k) const { return {catalogue_, k, scratch_}; }

 private:
  const DriveCatalogue* catalogue_;
  KeyScratch* scratch_;
};

}  // namespace quillmere
