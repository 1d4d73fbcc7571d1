// Names of one folder compared at the primary level by an ICU collator, for the folder tree's
// order of whole paths.
#pragma once

#include <unicode/ucol.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/NameOrder.h"
#include "platform/posix/AsciiCollation.h"

namespace quillmere::platform {

class IcuNameOrder final : public NameOrder {
 public:
  // The order for collator (at secondary strength; ascii is its table), or null where some
  // contraction holds the separator or the separator weighs otherwise than one short primary
  // weight, so that whole paths need not compare as their names do.
  static std::unique_ptr<IcuNameOrder> For(const UCollator* collator, const AsciiCollation& ascii);

  IcuNameOrder(icu::LocalUCollatorPointer primary, const AsciiCollation& ascii);

  Standing StandingOf(std::u16string_view name) const override;
  const std::array<char16_t, 0x80>& PlainWeights() const override { return plainWeights_; }
  bool AppendSimpleWeights(Name name, std::u16string& weights) const override;
  void PrimaryKey(Name name, std::string& key) const override;
  int ComparePrimary(Name x, Name y) const override;

 private:
  // The folded name, and the separator after a folder's, in scratch.
  static const std::u16string& Folded(Name name, std::u16string& scratch);

  icu::LocalUCollatorPointer primary_;
  const AsciiCollation& ascii_;
  std::array<char16_t, 0x80> plainWeights_{};
  mutable std::u16string x_;
  mutable std::u16string y_;
};

}  // namespace quillmere::platform
