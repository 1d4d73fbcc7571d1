// Building and keeping sort keys on demand.
#include "catalogue/SortKeyCache.h"

namespace quillmere {

std::string_view SortKeyCache::KeyOf(const PathList& paths, std::int32_t k) {
  if (slots_.size() < static_cast<std::size_t>(paths.Size())) {
    slots_.resize(static_cast<std::size_t>(paths.Size()), kNotBuilt);
  }
  std::int32_t& slot = slots_[static_cast<std::size_t>(k)];
  if (slot == kNotBuilt) {
    platform::MakeSortKey(platform::UserLocale(), paths[k], key_, folded_);
    slot = keys_.Size();
    keys_.Append(key_);
  }
  return keys_[slot];
}

}  // namespace quillmere
