// The two formats of status lines: the timestamp that opens them and whole numbers with the
// locale's digit grouping.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/Locale.h"

namespace quillmere {

// "d mmm yyyy hh:nn:ss": the day without a leading zero, the locale's month abbreviation,
// two-digit hours (00-23), minutes and seconds with the locale's time separator.
std::u16string Timestamp(const platform::LocalDateTime& now, const platform::Locale& locale);

// n in plain decimal: no grouping, no leading zeros.
std::u16string DecimalText(std::int64_t n);
std::u16string UnsignedText(std::uint64_t n);

// n with the locale's digit grouping and no decimals.
std::u16string FormatCount(std::int64_t n, const platform::DigitGrouping& grouping);

}  // namespace quillmere
