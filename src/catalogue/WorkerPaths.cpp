// Keys looked up where the catalogue kept them, built here where it did not.
#include "catalogue/WorkerPaths.h"

namespace quillmere {

std::string_view KeyScratch::KeyOf(const DriveCatalogue& catalogue, std::int32_t k, int side) {
  std::string_view kept;
  if (catalogue.SortKeys.Find(k, kept)) return kept;
  Built& built = built_[static_cast<std::size_t>(side)];
  if (built.catalogue != &catalogue || built.k != k) {
    whole_.clear();
    catalogue.Path(k).AppendTo(whole_);
    platform::MakeSortKey(locale_, whole_, built.key, folded_);
    built.catalogue = &catalogue;
    built.k = k;
  }
  return built.key;
}

}  // namespace quillmere
