// Texts packed in large shared blocks rather than one allocation per text: a million paths,
// or their sort keys, cost their units and twelve bytes each.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmere {

template <class Unit>
class PackedTexts {
 public:
  using View = std::basic_string_view<Unit>;

  // Appends one text made of pieces, one after another, without building it first.
  template <class... Pieces>
  void Append(const Pieces&... pieces) {
    const View views[] = {View(pieces)...};
    std::size_t length = 0;
    for (const View piece : views) length += piece.size();
    Unit* next = Reserve(length);
    starts_.push_back(next);
    lengths_.push_back(static_cast<std::uint32_t>(length));
    for (const View piece : views) next = std::copy(piece.begin(), piece.end(), next);
  }

  View operator[](std::int32_t k) const { return {starts_[k], lengths_[k]}; }
  std::int32_t Size() const { return static_cast<std::int32_t>(starts_.size()); }

 private:
  static constexpr std::size_t kBlockUnits = std::size_t{1} << 17;

  Unit* Reserve(std::size_t units) {
    if (units > blockFree_) {
      // A text longer than a block gets a block of its own size.
      const std::size_t size = std::max(units, kBlockUnits);
      blocks_.push_back(std::make_unique_for_overwrite<Unit[]>(size));
      blockNext_ = blocks_.back().get();
      blockFree_ = size;
    }
    Unit* start = blockNext_;
    blockNext_ += units;
    blockFree_ -= units;
    return start;
  }

  std::vector<std::unique_ptr<Unit[]>> blocks_;
  std::size_t blockFree_ = 0;
  Unit* blockNext_ = nullptr;
  std::vector<const Unit*> starts_;
  std::vector<std::uint32_t> lengths_;
};

// The paths of one drive's files.
using PathList = PackedTexts<char16_t>;

}  // namespace quillmere
