// Emptying a catalogue, and its index arrays.
#include "catalogue/DriveCatalogue.h"

#include <numeric>

#include "platform/Path.h"

namespace quillmere {

void DriveCatalogue::Clear() {
  *this = DriveCatalogue();
}

void DriveCatalogue::AddFile(const AttributeKey& key, std::u16string_view folder,
                             std::u16string_view name) {
  if (folder.empty()) {
    Add(key, folder, folder, name);
  } else {
    Add(key, folder.substr(0, folder.size() - 1), folder.substr(folder.size() - 1), name);
  }
}

void DriveCatalogue::AddFile(const AttributeKey& key, std::u16string_view path) {
  const std::size_t last = path.rfind(platform::kPathSeparator);
  if (last == std::u16string_view::npos) {
    Add(key, u"", u"", path);
  } else {
    Add(key, path.substr(0, last), path.substr(last, 1), path.substr(last + 1));
  }
}

void DriveCatalogue::Add(const AttributeKey& key, std::u16string_view folder,
                         std::u16string_view separator, std::u16string_view rest) {
  if (folders_.Size() == 0 || folders_[folders_.Size() - 1] != folder) folders_.Append(folder);
  fileFolders_.push_back(folders_.Size() - 1);
  owns_.Append(separator, rest);
  attributes_.push_back(key);
}

void PrepareIndex(DriveCatalogue& catalogue) {
  const std::size_t files = static_cast<std::size_t>(catalogue.LastIndex() + 1);
  catalogue.Order.resize(files);
  std::iota(catalogue.Order.begin(), catalogue.Order.end(), 0);
  catalogue.MatchState.assign(files, Unvisited);
}

}  // namespace quillmere
