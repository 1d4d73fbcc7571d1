// Emptying a catalogue, and its index arrays.
#include "catalogue/DriveCatalogue.h"

#include <numeric>

namespace quillmere {

void DriveCatalogue::Clear() {
  *this = DriveCatalogue();
}

void PrepareIndex(DriveCatalogue& catalogue) {
  const std::size_t files = static_cast<std::size_t>(catalogue.LastIndex() + 1);
  catalogue.Order.resize(files);
  std::iota(catalogue.Order.begin(), catalogue.Order.end(), 0);
  catalogue.MatchState.assign(files, Unvisited);
}

}  // namespace quillmere
