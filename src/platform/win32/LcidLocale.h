// Locale on Windows: the national language support of one locale identifier (LCID).
#pragma once

#include <windows.h>

#include <memory>

#include "platform/Locale.h"
#include "win32/LcidNameOrder.h"

namespace quillmere::platform {

class LcidLocale final : public Locale {
 public:
  explicit LcidLocale(LCID lcid) : lcid_(lcid), names_(LcidNameOrder::For(lcid)) {}

  std::u16string AbbreviatedMonthName(int month) const override;
  std::u16string TimeSeparator() const override;
  DigitGrouping Grouping() const override;
  void AppendSortKey(std::u16string_view folded, std::string& key) const override;
  const NameOrder* TreeOrder() const override;
  int QuickCompare(std::u16string_view x, std::u16string_view y) const override;

  // Made from the tables this one read, which takes the system many calls.
  std::unique_ptr<Locale> Clone() const override {
    return std::unique_ptr<Locale>(new LcidLocale(*this));
  }

 private:
  LcidLocale(const LcidLocale& other)
      : Locale(),
        lcid_(other.lcid_),
        names_(other.names_ ? std::make_unique<LcidNameOrder>(*other.names_) : nullptr) {}

  std::u16string Info(LCTYPE type) const;

  LCID lcid_;
  // Read once, in the constructor, and only read after: a clone copies it from any thread.
  std::unique_ptr<LcidNameOrder> names_;
};

}  // namespace quillmere::platform
