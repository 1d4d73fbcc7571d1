// Names of one folder compared at the primary level by an ICU collator, for the folder tree's
// order of whole paths.
#pragma once

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/NameOrder.h"
#include "platform/posix/AsciiCollation.h"

namespace quillmere::platform {

using ElementIterator = std::unique_ptr<UCollationElements, decltype(&ucol_closeElements)>;

class IcuNameOrder final : public NameOrder {
 public:
  // The order for collator (at secondary strength; ascii is its table), or null where some
  // contraction holds the separator or the separator weighs otherwise than one short primary
  // weight, so that whole paths need not compare as their names do, and where the collator
  // reorders scripts, which the weights read here do not show.
  static std::unique_ptr<IcuNameOrder> For(const UCollator* collator, const AsciiCollation& ascii);

  // separatorOrder: the separator's primary weight as the element iterator gives it.
  IcuNameOrder(icu::LocalUCollatorPointer primary, const AsciiCollation& ascii,
               std::int32_t separatorOrder);
  // One like other, for another thread: its collator cloned and its weights copied, none of its
  // scratch state, so that other may be in use meanwhile; ascii is the new one's table.
  IcuNameOrder(const IcuNameOrder& other, const AsciiCollation& ascii);

  Standing StandingOf(std::u16string_view name) const override;
  const std::array<char16_t, 0x80>& PlainWeights() const override { return plainWeights_; }
  bool JoinsPlainUnits() const override { return ascii_.JoinsAnyPair(); }
  bool AppendSimpleWeights(Name name, std::u16string& weights) const override;
  void PrimaryKey(Name name, std::string& key) const override;
  int ComparePrimary(Name x, Name y) const override;

 private:
  // The folded name, and the separator after a folder's, in scratch.
  static const std::u16string& Folded(Name name, std::u16string& scratch);
  // Whether c, anywhere in a name, weighs otherwise than the separator; and alone, unfolded.
  bool WeighsApart(UChar32 c) const;
  bool WeighsApartAlone(UChar32 c) const;
  bool AppendElementWeights(std::u16string_view text, std::u16string& weights) const;

  icu::LocalUCollatorPointer primary_;
  ElementIterator elements_;
  const AsciiCollation& ascii_;
  const std::int32_t separatorOrder_;
  std::array<char16_t, 0x80> plainWeights_{};
  mutable std::unordered_map<UChar32, bool> weighsApart_;
  mutable std::u16string x_;
  mutable std::u16string y_;
};

}  // namespace quillmere::platform
