// A catalogue's paths read off the tree of their folders instead of compared whole: each
// folder's entries are sorted among themselves at the primary level (platform/NameOrder.h), a
// subfolder's name as if the separator followed it, and the tree is read depth first. Folders
// whose names are alike at that level are one folder of the tree, so the files of "Résumé"
// and "resume" come out interleaved, as their whole paths order them at that level.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/FolderTree.h"

namespace quillmere {

struct FolderTreeOrder {
  // The files whose every name can stand in the tree, ascending at the primary level: paths
  // alike at that level stand side by side, in no particular order among themselves.
  std::vector<std::int32_t> Listed;
  std::vector<bool> AlikeAsPrevious;  // whether Listed[i] is alike Listed[i - 1] at that level
  std::vector<std::int32_t> Others;   // every other file, in the order found
};

// The folders of a catalogue placed in the tree as their files are added (between two
// folders of a walk, while the catalogue's thread waits for the next), then the catalogue's
// order read off it. Under the catalogue's locale, whose TreeOrder must not be null.
class FolderTreeResolver {
 public:
  // The catalogue must outlive the resolver, and gain no file before it.
  explicit FolderTreeResolver(const DriveCatalogue& catalogue);

  // Places the folders of the files added since the last call.
  void TakeAdded();
  // Once every file is added: their order, the folders sorted on as many threads as
  // CrewSize(threads, files) gives.
  FolderTreeOrder Order(int threads);

 private:
  const DriveCatalogue& catalogue_;
  FolderTree tree_;
  // The node of each of the catalogue's folders (kNoNode where a name cannot stand in the
  // tree), and how many of its files were taken.
  std::vector<std::int32_t> folderNodes_;
  std::int32_t taken_ = 0;
};

}  // namespace quillmere
