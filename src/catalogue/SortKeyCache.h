// The sort keys of a catalogue's paths, each built the first time a comparison needs it and
// kept: most comparisons are decided without keys, and no key is built twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PackedTexts.h"
#include "platform/Locale.h"
#include "platform/PathPieces.h"

namespace quillmere {

class SortKeyCache {
 public:
  // The key of file k of files (always the same files), whose path is path, under locale
  // (always the same).
  std::string_view KeyOf(const platform::Locale& locale, std::int32_t k, std::int32_t files,
                         const platform::PathPieces& path);
  // The key of file k where it was built, without building it: any number of threads may ask
  // at once, as long as none asks KeyOf.
  bool Find(std::int32_t k, std::string_view& key) const;

 private:
  // Keys in the order they were built; where each path's key is, or kNotBuilt.
  static constexpr std::int32_t kNotBuilt = -1;
  PackedTexts<char> keys_;
  std::vector<std::int32_t> slots_;
  std::string key_;
  std::u16string whole_;
  std::u16string folded_;
};

}  // namespace quillmere
