// Where the probe side's files are on the other drive, found by a merge of the two sorted
// orders, for the matching's one thread or each of its threads alike.
#pragma once

#include <cstdint>

#include "catalogue/DriveCatalogue.h"
#include "compare/NameGroups.h"
#include "sort/BinarySearchStringText.h"

namespace quillmere {

// The partners of the probe side's files on the other side, found in the probe's order from
// any position that begins a group of names on: both sides are taken in their sorted order, so
// the other side's group, if any, is at or after where the group before left the search, just
// past its own partners. Most often it is right there, and one comparison finds it.
template <class Paths>
class PartnerSearch {
 public:
  PartnerSearch(const DriveCatalogue& probe, Paths probePaths, const DriveCatalogue& other,
                Paths otherPaths)
      : probe_(probe), probePaths_(probePaths), other_(other), otherPaths_(otherPaths) {}

  std::int32_t PartnerOf(std::int32_t pos) {
    if (!partners_.Covers(pos)) FindPartners(pos);
    return partners_.PartnerOf(pos);
  }

 private:
  // Pairs the probe side's group of names that starts at pos with the other side's files.
  void FindPartners(std::int32_t pos) {
    const NameGroup probeGroup = GroupFrom(probe_, pos);
    const auto name = probePaths_[probe_.Order[pos]];
    const auto compareAt = [&](std::int32_t at) {
      return at <= other_.LastIndex() ? TextCompare(otherPaths_[other_.Order[at]], name) : 1;
    };
    int order = compareAt(otherPos_);
    if (order < 0) {
      otherPos_ = modBinarySearchStringText::LowerBoundFrom(otherPaths_, other_.Order, name,
                                                            otherPos_ + 1, other_.LastIndex());
      order = compareAt(otherPos_);
    }
    if (order != 0) {
      partners_.SetNone(probeGroup);
      return;
    }
    const NameGroup otherGroup = GroupFrom(other_, otherPos_);
    partners_.Pair(probe_, probeGroup, other_, otherGroup);
    otherPos_ = otherGroup.last + 1;
  }

  const DriveCatalogue& probe_;
  const Paths probePaths_;
  const DriveCatalogue& other_;
  const Paths otherPaths_;
  std::int32_t otherPos_ = 0;
  GroupPartners partners_;
};

}  // namespace quillmere
