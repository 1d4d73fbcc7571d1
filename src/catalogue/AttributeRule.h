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

// Whether two files count as identical under rule. As with SameAttributes, a key with a value
// that was not read matches no key at all.
bool SameUnderRule(const AttributeKey& x, const AttributeKey& y, const AttributeRule& rule);

}  // namespace quillmere
