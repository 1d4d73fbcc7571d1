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

  bool CanStandInTree(std::u16string_view name) const override;
  bool AppendSimpleWeights(Name name, std::u16string& weights) const override;
  void PrimaryKey(Name name, std::string& key) const override;
  int ComparePrimary(Name x, Name y) const override;

 private:
  // The folded name, and the separator after a folder's, in scratch.
  static const std::u16string& Folded(Name name, std::u16string& scratch);

  icu::LocalUCollatorPointer primary_;
  const AsciiCollation& ascii_;
  char16_t separatorWeight_;
  // Whether each ASCII character can stand in a name of the tree.
  std::array<bool, 0x80> asciiStands_{};
  mutable std::u16string x_;
  mutable std::u16string y_;
};

}  // namespace quillmere::platform
