// The pieces of status lines that depend on the clock and the user's locale: the timestamp
// that opens a line, counts with the locale's digit grouping, and durations.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/Locale.h"

namespace quillmere {

class LineFormat {
 public:
  LineFormat(platform::Clock& clock, const platform::Locale& locale);

  std::u16string Timestamp() const;
  std::u16string FormatCount(std::int64_t n) const;
  // How an elapsed time ends a timing line: "(" + the grouped count + " milliseconds).".
  std::u16string Milliseconds(std::uint32_t ms) const;

 private:
  platform::Clock& clock_;
  const platform::Locale& locale_;
  platform::DigitGrouping grouping_;
};

}  // namespace quillmere
