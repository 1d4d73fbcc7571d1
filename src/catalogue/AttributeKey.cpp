// Packing and the text form of attribute keys.
#include "catalogue/AttributeKey.h"

#include "output/CivilDays.h"
#include "output/Formats.h"

namespace quillmere {

namespace {

// Bit positions of the fields packed below the year (second: 6 bits, minute 6, hour 5, day 5,
// month 4).
constexpr int kMinuteShift = 6;
// Each shift is the one before it plus the width of the field that starts there: 6 + 6 = 12, 12 +
// 5 = 17, 17 + 5 = 22. The month's 4 bits end at bit 25, within the 32.
constexpr int kHourShift = 12;
constexpr int kDayShift = 17;
constexpr int kMonthShift = 22;

std::int64_t Field(std::uint32_t packed, int shift, int bits) {
  // For 4 bits the mask is 16 - 1 = 15.
  return (packed >> shift) & ((std::uint32_t{1} << bits) - 1);
}

std::u16string TimeText(const KeyTime& time) {
  const std::uint32_t packed = time.MonthToSecond;
  return DecimalText(Field(packed, kMonthShift, 4)) + u'/' +
         DecimalText(Field(packed, kDayShift, 5)) + u'/' + DecimalText(time.Year) + u' ' +
         DecimalText(Field(packed, kHourShift, 5)) + u':' +
         DecimalText(Field(packed, kMinuteShift, 6)) + u':' + DecimalText(Field(packed, 0, 6));
}

}  // namespace

// The fields are not masked, so a value wider than its field would spill into the next one up. 3
// February, 04:05:06 packs to 8388608 + 393216 + 16384 + 320 + 6 = 8798534.
KeyTime PackTime(const platform::SystemTime& time) {
  return {time.Year, std::uint32_t{time.Month} << kMonthShift |
                         std::uint32_t{time.Day} << kDayShift |
                         std::uint32_t{time.Hour} << kHourShift |
                         std::uint32_t{time.Minute} << kMinuteShift | std::uint32_t{time.Second}};
}

// 2 January 1970, 01:00:00 gives 1 * 86400 + 3600 = 90000; a time before 1970 comes out negative.
std::int64_t SecondsOf(const KeyTime& time) {
  const std::uint32_t packed = time.MonthToSecond;
  const CivilDate date{time.Year, static_cast<unsigned>(Field(packed, kMonthShift, 4)),
                       static_cast<unsigned>(Field(packed, kDayShift, 5))};
  return DaysFromCivil(date) * kSecondsPerDay + Field(packed, kHourShift, 5) * 3600 +
         Field(packed, kMinuteShift, 6) * 60 + Field(packed, 0, 6);
}

std::u16string AttributeString(const AttributeKey& key) {
  return UnsignedText(key.Size) + u'\t' + TimeText(key.Created) + u'\t' + TimeText(key.Written);
}

}  // namespace quillmere
