// Timestamps, counts and durations in the user's locale.
#include "output/LineFormat.h"

#include "output/Formats.h"

namespace quillmere {

LineFormat::LineFormat(platform::Clock& clock, const platform::Locale& locale)
    : clock_(clock), locale_(locale), grouping_(locale.Grouping()) {}

std::u16string LineFormat::Timestamp() const {
  return quillmere::Timestamp(clock_.LocalNow(), locale_);
}

std::u16string LineFormat::FormatCount(std::int64_t n) const {
  return quillmere::FormatCount(n, grouping_);
}

std::u16string LineFormat::Milliseconds(std::uint32_t ms) const {
  // Appended piece by piece: "literal" + temporary trips a false -Wrestrict in GCC 12.
  std::u16string text = u"(";
  text += FormatCount(ms);
  text += u" milliseconds).";
  return text;
}

}  // namespace quillmere
