// Files added to a catalogue by their whole RelativePath, as a walk would add them: the folder
// up to the last separator, then the name.
#pragma once

#include <string_view>

#include "catalogue/DriveCatalogue.h"
#include "platform/Path.h"

namespace quillmere::test {

inline void AddPath(DriveCatalogue& catalogue, const AttributeKey& key, std::u16string_view path) {
  const std::size_t last = path.rfind(platform::kPathSeparator);
  const std::size_t cut = last == std::u16string_view::npos ? 0 : last + 1;
  catalogue.AddFile(key, path.substr(0, cut), path.substr(cut));
}

}  // namespace quillmere::test
