// The record of one drive's files for one comparison: paths, attribute keys, the sorted
// index and each file's match state.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/AttributeKey.h"
#include "catalogue/PathList.h"

namespace quillmere {

enum MatchStateCode : std::int32_t {
  Unvisited = -2,
  Identical = 0,
  Different = 1,
  OnlyOnFirst = -1,
  OnlyOnSecond = 2,
};

struct DriveCatalogue {
  std::int32_t LastIndex = -1;  // the file count is LastIndex + 1
  PathList Paths;               // RelativePath of each file, in the order found
  std::vector<AttributeKey> Attributes;
  std::vector<std::int32_t> Order;  // lists Paths in ascending TextCompare order
  std::vector<std::int32_t> MatchState;
};

// Sets up Order as 0, 1, 2, ... and every MatchState as Unvisited, one entry per file.
void PrepareIndex(DriveCatalogue& catalogue);

}  // namespace quillmere
