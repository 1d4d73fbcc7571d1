// Emptying a catalogue, and its index arrays.
#include "catalogue/DriveCatalogue.h"

#include <numeric>

namespace quillmere {

// Assigns a fresh catalogue over this one, so Order, MatchState and the kept sort keys go along
// with the paths.
void DriveCatalogue::Clear() {
  *this = DriveCatalogue(*locale_);
}

void DriveCatalogue::AddFile(const AttributeKey& key, std::u16string_view folder,
                             std::u16string_view name) {
  // The folder's text without the separator that ends it; the file's own piece from there on.
  const std::size_t cut = folder.empty() ? 0 : folder.size() - 1;
  const std::u16string_view folderText = folder.substr(0, cut);
  // Only the latest folder is compared, so folder numbers grow one at a time, as
  // FolderTreeResolver::TakeAdded needs.
  if (folders_.Size() == 0 || !platform::SameUnits(folders_[folders_.Size() - 1], folderText)) {
    folders_.Append(folderText);
  }
  fileFolders_.push_back(folders_.Size() - 1);
  // Folder "a/b/" with name "c" is kept as "a/b" and "/c"; an empty folder leaves just "c".
  owns_.Append(folder.substr(cut), name);
  attributes_.push_back(key);
}

void PrepareIndex(DriveCatalogue& catalogue) {
  catalogue.Order.resize(static_cast<std::size_t>(catalogue.LastIndex() + 1));
  std::iota(catalogue.Order.begin(), catalogue.Order.end(), 0);
  PrepareMatchStates(catalogue);
}

void PrepareMatchStates(DriveCatalogue& catalogue) {
  catalogue.MatchState.assign(static_cast<std::size_t>(catalogue.LastIndex() + 1), Unvisited);
}

// Looks at neighbours only, so Order must already be sorted.
bool SameNameAsPrevious(const DriveCatalogue& catalogue, std::int32_t pos) {
  return pos > 0 && platform::SameName(catalogue.Path(catalogue.Order[pos - 1]),
                                       catalogue.Path(catalogue.Order[pos]));
}

std::vector<std::int32_t> GroupRanges(const DriveCatalogue& catalogue, std::int32_t pieces) {
  const std::int64_t files = catalogue.LastIndex() + 1;
  std::vector<std::int32_t> starts;
  for (std::int32_t piece = 0; piece <= pieces; ++piece) {
    // 64-bit product, so files * piece cannot overflow. Ten files in four pieces start at 0, 2, 5,
    // 7, 10; if positions 4 to 6 share a name, 5 moves to 7 and that range is empty.
    auto pos = static_cast<std::int32_t>(files * piece / pieces);
    while (pos <= catalogue.LastIndex() && SameNameAsPrevious(catalogue, pos)) ++pos;
    starts.push_back(pos);
  }
  return starts;
}

}  // namespace quillmere
