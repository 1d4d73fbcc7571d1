// Finding groups of the same name in a sorted catalogue and pairing two drives' groups.
#include "compare/NameGroups.h"

#include <algorithm>
#include <numeric>

namespace quillmere {

namespace {

// The positions of group, which the sort leaves in the order of their paths' code units.
void PositionsByCodeUnits(NameGroup group, std::vector<std::int32_t>& positions) {
  positions.resize(static_cast<std::size_t>(group.last - group.first + 1));
  std::iota(positions.begin(), positions.end(), group.first);
}

}  // namespace

NameGroup GroupFrom(const DriveCatalogue& catalogue, std::int32_t pos) {
  NameGroup group{pos, pos};
  while (group.last < catalogue.LastIndex() && SameNameAsPrevious(catalogue, group.last + 1)) {
    ++group.last;
  }
  return group;
}

// Moves first_ to this group as well, so Covers and PartnerOf answer for its positions from here
// on.
void GroupPartners::SetNone(NameGroup group) {
  first_ = group.first;
  partners_.assign(static_cast<std::size_t>(group.last - group.first + 1), kNoPartner);
}

void GroupPartners::Pair(const DriveCatalogue& probe, NameGroup probeGroup,
                         const DriveCatalogue& other, NameGroup otherGroup) {
  SetNone(probeGroup);
  if (probeGroup.first == probeGroup.last && otherGroup.first == otherGroup.last) {
    partners_[0] = other.Order[otherGroup.first];
    return;
  }
  PositionsByCodeUnits(probeGroup, probePositions_);
  PositionsByCodeUnits(otherGroup, otherPositions_);
  PairSpeltAlike(probe, other);
  // The rest pair one to one in code unit order; what the longer side has over stays alone.
  const std::size_t paired = std::min(probeLeft_.size(), otherLeft_.size());
  for (std::size_t n = 0; n < paired; ++n) partners_[probeLeft_[n] - first_] = otherLeft_[n];
}

void GroupPartners::PairSpeltAlike(const DriveCatalogue& probe, const DriveCatalogue& other) {
  probeLeft_.clear();
  otherLeft_.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < probePositions_.size() && j < otherPositions_.size()) {
    const std::int32_t probeFile = probe.Order[probePositions_[i]];
    const std::int32_t otherFile = other.Order[otherPositions_[j]];
    const int order = platform::CompareUnits(probe.Path(probeFile), other.Path(otherFile));
    if (order == 0) {
      partners_[probePositions_[i++] - first_] = otherFile;
      ++j;
    } else if (order < 0) {
      probeLeft_.push_back(probePositions_[i++]);
    } else {
      otherLeft_.push_back(otherFile);
      ++j;
    }
  }
  // The merge stops when one side runs out, so what remains on the other side has no exact match
  // and joins the leftovers, still in code unit order.
  probeLeft_.insert(probeLeft_.end(), probePositions_.begin() + i, probePositions_.end());
  for (; j < otherPositions_.size(); ++j) otherLeft_.push_back(other.Order[otherPositions_[j]]);
}

}  // namespace quillmere
