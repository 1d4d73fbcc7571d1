// Names on one drive that are all the same name ("f" and "F" side by side on a case-sensitive
// file system), and how such a group is paired with the same name's group on the other drive,
// so that every file of each drive is accounted for exactly once.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/DriveCatalogue.h"

namespace quillmere {

// What a file of the probe side is paired with when the other drive has no file for it.
inline constexpr std::int32_t kNoPartner = -1;

// Positions first..last of a catalogue's Order, whose paths are all the same name.
struct NameGroup {
  std::int32_t first;
  std::int32_t last;
};

// The group whose first position is pos.
NameGroup GroupFrom(const DriveCatalogue& catalogue, std::int32_t pos);

// For each position of one probe-side group, the other side's file paired with it, or
// kNoPartner. Reused from group to group.
class GroupPartners {
 public:
  bool Covers(std::int32_t pos) const {
    return pos >= first_ && pos - first_ < static_cast<std::int32_t>(partners_.size());
  }
  std::int32_t PartnerOf(std::int32_t pos) const { return partners_[pos - first_]; }

  // Every position of group without a partner.
  void SetNone(NameGroup group);
  // The names of probeGroup paired with those of otherGroup: a name with exactly the same
  // code units first, then the rest one to one in the order of their code units (the names
  // of a group collate alike, so only their code units can order them).
  void Pair(const DriveCatalogue& probe, NameGroup probeGroup, const DriveCatalogue& other,
            NameGroup otherGroup);

 private:
  // Pairs the names spelt alike on both sides (both position lists ascend by code units, so
  // one merge finds them) and leaves the rest of each side, in order, in probeLeft_ and
  // otherLeft_.
  void PairSpeltAlike(const DriveCatalogue& probe, const DriveCatalogue& other);

  std::int32_t first_ = 0;
  std::vector<std::int32_t> partners_;
  // Scratch for the pairing of groups of more than one name: probe positions and their
  // unpaired rest, other positions and the files of their unpaired rest.
  std::vector<std::int32_t> probePositions_;
  std::vector<std::int32_t> otherPositions_;
  std::vector<std::int32_t> probeLeft_;
  std::vector<std::int32_t> otherLeft_;
};

}  // namespace quillmere
