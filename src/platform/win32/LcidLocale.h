// Locale on Windows: the national language support of one locale identifier (LCID).
#pragma once

#include <windows.h>

#include "platform/Locale.h"

namespace quillmere::platform {

class LcidLocale final : public Locale {
 public:
  explicit LcidLocale(LCID lcid) : lcid_(lcid) {}

  std::u16string AbbreviatedMonthName(int month) const override;
  std::u16string TimeSeparator() const override;
  DigitGrouping Grouping() const override;
  void AppendSortKey(std::u16string_view folded, std::string& key) const override;

 private:
  std::u16string Info(LCTYPE type) const;

  LCID lcid_;
};

}  // namespace quillmere::platform
