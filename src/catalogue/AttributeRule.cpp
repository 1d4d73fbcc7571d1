// Comparing attribute keys by how far apart their times lie.
#include "catalogue/AttributeRule.h"

namespace quillmere {

namespace {

constexpr std::uint64_t kDstShiftSeconds = 3600;

// How far apart x and y lie, in seconds; unsigned, so that times far from 1970 cannot overflow.
std::uint64_t SecondsApart(const KeyTime& x, const KeyTime& y) {
  const std::int64_t secondsX = SecondsOf(x);
  const std::int64_t secondsY = SecondsOf(y);
  return secondsX >= secondsY
             ? static_cast<std::uint64_t>(secondsX) - static_cast<std::uint64_t>(secondsY)
             : static_cast<std::uint64_t>(secondsY) - static_cast<std::uint64_t>(secondsX);
}

bool TimesAgree(const KeyTime& x, const KeyTime& y, const AttributeRule& rule) {
  if (x == y) return true;
  const std::uint64_t apart = SecondsApart(x, y);
  const auto tolerance = static_cast<std::uint64_t>(rule.ToleranceSeconds);
  if (apart <= tolerance) return true;
  const std::uint64_t fromShift =
      apart >= kDstShiftSeconds ? apart - kDstShiftSeconds : kDstShiftSeconds - apart;
  return rule.IgnoreDstShift && fromShift <= tolerance;
}

}  // namespace

unsigned DifferencesUnderRule(const AttributeKey& x, const AttributeKey& y,
                              const AttributeRule& rule) {
  const bool read = !x.Unread && !y.Unread;
  unsigned differences = x.Size != y.Size ? kSizeDiffers : 0;
  if (!read || !TimesAgree(x.Written, y.Written, rule)) differences |= kLastWriteTimeDiffers;
  if (!rule.IgnoreCreationTime && (!read || !TimesAgree(x.Created, y.Created, rule))) {
    differences |= kCreationTimeDiffers;
  }
  return differences;
}

}  // namespace quillmere
