// Block storage of path texts.
#include "catalogue/PathList.h"

#include <algorithm>

namespace quillmere {

namespace {
constexpr std::size_t kBlockUnits = std::size_t{1} << 17;  // 256 KiB of UTF-16
}  // namespace

char16_t* PathList::Reserve(std::size_t units) {
  if (units > blockFree_) {
    // A path longer than a block gets a block of its own size.
    const std::size_t size = std::max(units, kBlockUnits);
    blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    blockNext_ = blocks_.back().get();
    blockFree_ = size;
  }
  char16_t* start = blockNext_;
  blockNext_ += units;
  blockFree_ -= units;
  return start;
}

void PathList::Append(std::u16string_view head, std::u16string_view tail) {
  const std::size_t length = head.size() + tail.size();
  char16_t* start = Reserve(length);
  std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), start));
  starts_.push_back(start);
  lengths_.push_back(static_cast<std::uint32_t>(length));
}

}  // namespace quillmere
