// Looser rules for "identical" that the command line may ask for: creation times left out,
// times that lie a few seconds apart, or an hour apart as a daylight-saving shift leaves them.
#pragma once

#include <cstdint>

#include "catalogue/AttributeKey.h"

namespace quillmere {

struct AttributeRule {
  bool IgnoreCreationTime = false;
  std::int64_t ToleranceSeconds = 0;  // never negative
  bool IgnoreDstShift = false;

  // No loosening at all: SameAttributes decides alone.
  bool IsExact() const { return !IgnoreCreationTime && ToleranceSeconds == 0 && !IgnoreDstShift; }
};

// The attributes in which two files may differ, one bit each.
inline constexpr unsigned kSizeDiffers = 1U << 0;
inline constexpr unsigned kCreationTimeDiffers = 1U << 1;
inline constexpr unsigned kLastWriteTimeDiffers = 1U << 2;
// The bytes of two files of one size, where a comparison reads them.
inline constexpr unsigned kContentDiffers = 1U << 3;

// Which of the attributes that rule compares differ between x and y: none where the two files
// count as identical. As with SameAttributes, a time that was not read agrees with no time.
unsigned DifferencesUnderRule(const AttributeKey& x, const AttributeKey& y,
                              const AttributeRule& rule);

// Whether two files count as identical under rule.
inline bool SameUnderRule(const AttributeKey& x, const AttributeKey& y, const AttributeRule& rule) {
  return DifferencesUnderRule(x, y, rule) == 0;
}

}  // namespace quillmere
