// Text comparison by an ICU collator at secondary strength (letter case ignored, accents
// counted), with a fast path for printable ASCII that gives the collator's own answers.
#pragma once

#include <unicode/locid.h>
#include <unicode/ucol.h>

#include <optional>
#include <string_view>

#include "platform/posix/AsciiCollation.h"

namespace quillmere::platform {

class Collation {
 public:
  explicit Collation(const icu::Locale& locale);

  // -1, 0 or 1.
  int Compare(std::u16string_view x, std::u16string_view y) const {
    if (ascii_) {
      const int answer = ascii_->Compare(x, y);
      if (answer != AsciiCollation::kUndecided) return answer;
    }
    return CollatorCompare(x, y);
  }

  // The collator alone, without the fast path.
  int CollatorCompare(std::u16string_view x, std::u16string_view y) const;

  // Null when this locale's collation rules out the fast path.
  const AsciiCollation* AsciiFastPath() const { return ascii_ ? &*ascii_ : nullptr; }

 private:
  icu::LocalUCollatorPointer collator_;
  std::optional<AsciiCollation> ascii_;
};

}  // namespace quillmere::platform
