// Names of one folder compared at the level of LCMapStringW's first section of weights (that
// of letters and other characters, before the accents, letter case and width), for the folder
// tree's order of whole paths on Windows.
#pragma once

#include <windows.h>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CaseFolding.h"
#include "platform/NameOrder.h"

namespace quillmere::platform {

class LcidNameOrder final : public NameOrder {
 public:
  // The order for lcid, or null where the separator has no weight of its own there.
  static std::unique_ptr<LcidNameOrder> For(LCID lcid);
  // One like other, for another thread: its tables, none of its scratch, so that other may be
  // in use meanwhile.
  LcidNameOrder(const LcidNameOrder& other)
      : lcid_(other.lcid_), plainWeights_(other.plainWeights_), joinedPairs_(other.joinedPairs_) {}
  LcidNameOrder& operator=(const LcidNameOrder&) = delete;

  Standing StandingOf(std::u16string_view name) const override;
  const std::array<char16_t, 0x80>& PlainWeights() const override { return plainWeights_; }
  bool JoinsPlainUnits() const override { return joinedPairs_.any(); }
  // Only plain names have simple weights here.
  bool AppendSimpleWeights(Name, std::u16string&) const override { return false; }
  void PrimaryKey(Name name, std::string& key) const override;
  int ComparePrimary(Name x, Name y) const override;

  // -1, 0 or 1 as the keys of two texts compare, where the units around their first difference
  // in weight are plain and nothing joins them; kUndecided otherwise.
  int QuickCompare(std::u16string_view x, std::u16string_view y) const;

 private:
  static constexpr std::size_t kPrintable = 0x7F - 0x20;

  explicit LcidNameOrder(LCID lcid) : lcid_(lcid) {}
  void ReadPlainWeights();
  // A key's first section, where it has a form that this order reads.
  using Section = std::optional<std::string>;
  void ReadJoinedPairs();
  // alone holds the first sections of printable ASCII foldings by unit - 0x20, paired those of
  // two by PairIndex.
  void ReadJoinedTriples(const std::vector<char16_t>& units, const std::vector<Section>& alone,
                         const std::vector<Section>& paired);
  // A printable ASCII unit as its folding.
  static char16_t Folded(char16_t unit) { return static_cast<char16_t>(FoldCodePoint(unit)); }
  static std::size_t PairIndex(char16_t first, char16_t second) {
    return static_cast<std::size_t>(Folded(first) - 0x20) * kPrintable + (Folded(second) - 0x20);
  }
  // The first section of text's sort key into section, where the key has the form that this
  // order reads (every weight of that section above 1, the other sections separated as usual);
  // false otherwise.
  bool ReadSection(std::u16string_view text, std::string& section) const;
  Section SectionOf(std::u16string_view text) const;
  // The same, where also the separator's weight is in none of text's characters.
  bool FirstSection(std::u16string_view text, std::string& section) const;
  bool IsPlain(std::u16string_view name) const;
  // Whether text[i] may weigh otherwise for the unit before it, or the unit after it for it:
  // always where the neighbour is not printable ASCII.
  bool JoinsBefore(std::u16string_view text, std::size_t i) const;
  bool JoinsAfter(std::u16string_view text, std::size_t i) const;
  bool Joined(char16_t first, char16_t second) const {
    return joinedPairs_.test(PairIndex(first, second));
  }

  LCID lcid_;
  std::array<char16_t, 0x80> plainWeights_{};
  // Two printable ASCII characters, the first before the second, that weigh otherwise side by
  // side than apart in the first section: neighbours in a compression of the locale.
  std::bitset<kPrintable * kPrintable> joinedPairs_;
  mutable std::u16string folded_;
  mutable std::string xKey_;
  mutable std::string yKey_;
};

}  // namespace quillmere::platform
