// Packing and the text form of attribute keys.
#include "catalogue/AttributeKey.h"

#include "output/Formats.h"

namespace quillmere {

namespace {

// Bit positions of the fields of a packed time (second: 6 bits, minute 6, hour 5, day 5,
// month 4, year the rest).
constexpr int kMinuteShift = 6;
constexpr int kHourShift = 12;
constexpr int kDayShift = 17;
constexpr int kMonthShift = 22;
constexpr int kYearShift = 26;

std::int64_t Field(std::uint64_t packed, int shift, int bits) {
  return static_cast<std::int64_t>((packed >> shift) & ((std::uint64_t{1} << bits) - 1));
}

std::u16string TimeText(std::uint64_t packed) {
  return DecimalText(Field(packed, kMonthShift, 4)) + u'/' +
         DecimalText(Field(packed, kDayShift, 5)) + u'/' +
         DecimalText(Field(packed, kYearShift, 16)) + u' ' +
         DecimalText(Field(packed, kHourShift, 5)) + u':' +
         DecimalText(Field(packed, kMinuteShift, 6)) + u':' + DecimalText(Field(packed, 0, 6));
}

}  // namespace

std::uint64_t PackTime(const platform::SystemTime& time) {
  return std::uint64_t{time.Year} << kYearShift | std::uint64_t{time.Month} << kMonthShift |
         std::uint64_t{time.Day} << kDayShift | std::uint64_t{time.Hour} << kHourShift |
         std::uint64_t{time.Minute} << kMinuteShift | std::uint64_t{time.Second};
}

std::u16string AttributeString(const AttributeKey& key) {
  return UnsignedText(key.Size) + u'\t' + TimeText(key.Created) + u'\t' + TimeText(key.Written);
}

}  // namespace quillmere
