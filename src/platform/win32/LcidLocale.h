// Locale on Windows: the national language support of one locale identifier (LCID).
#pragma once

#include <windows.h>

#include <memory>

#include "platform/Locale.h"
#include "win32/LcidNameOrder.h"

namespace quillmere::platform {

class LcidLocale final : public Locale {
 public:
  explicit LcidLocale(LCID lcid) : lcid_(lcid) {}

  std::u16string AbbreviatedMonthName(int month) const override;
  std::u16string TimeSeparator() const override;
  DigitGrouping Grouping() const override;
  void AppendSortKey(std::u16string_view folded, std::string& key) const override;
  const NameOrder* TreeOrder() const override;
  int QuickCompare(std::u16string_view x, std::u16string_view y) const override;

  std::unique_ptr<Locale> Clone() const override { return std::make_unique<LcidLocale>(lcid_); }

 private:
  std::u16string Info(LCTYPE type) const;

  LCID lcid_;
  const LcidNameOrder* Names() const;

  // Read the first time a catalogue is ordered or two texts compared.
  mutable std::unique_ptr<LcidNameOrder> names_;
  mutable bool namesRead_ = false;
};

}  // namespace quillmere::platform
