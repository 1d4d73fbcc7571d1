// Building and keeping sort keys on demand.
#include "catalogue/SortKeyCache.h"

namespace quillmere {

std::string_view SortKeyCache::KeyOf(const platform::Locale& locale, std::int32_t k,
                                     std::int32_t files, const platform::PathPieces& path) {
  // The first call sizes the table for the whole catalogue, every slot marked unbuilt.
  if (slots_.size() < static_cast<std::size_t>(files)) {
    slots_.resize(static_cast<std::size_t>(files), kNotBuilt);
  }
  std::int32_t& slot = slots_[static_cast<std::size_t>(k)];
  if (slot == kNotBuilt) {
    whole_.clear();
    path.AppendTo(whole_);
    platform::MakeSortKey(locale, whole_, key_, folded_);
    // Size is read before Append, so it is the new key's index: the first key built gets 0,
    // whatever k is.
    slot = keys_.Size();
    keys_.Append(key_);
  }
  return keys_[slot];
}

bool SortKeyCache::Find(std::int32_t k, std::string_view& key) const {
  // Until KeyOf has run the table is empty, so every k ends here as not built.
  if (static_cast<std::size_t>(k) >= slots_.size()) return false;
  const std::int32_t slot = slots_[static_cast<std::size_t>(k)];
  if (slot == kNotBuilt) return false;
  key = keys_[slot];
  return true;
}

}  // namespace quillmere
