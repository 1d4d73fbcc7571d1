// The ICU collator of a locale at secondary strength (accents counted; letter case is gone
// from the folded texts it is given), its sort keys, and a fast path for printable ASCII
// that gives the keys' own order without building them.
#pragma once

#include <unicode/locid.h>
#include <unicode/ucol.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"
#include "platform/posix/AsciiCollation.h"

namespace quillmere::platform {

class Collation {
 public:
  explicit Collation(const icu::Locale& locale);

  void AppendSortKey(std::u16string_view folded, std::string& key) const;

  // -1, 0 or 1 as the sort keys of the foldings of x and y compare, or kUndecided.
  int QuickCompare(std::u16string_view x, std::u16string_view y) const {
    return ascii_ ? ascii_->Compare(x, y) : kUndecided;
  }
  int QuickCompare(const PathPieces& x, const PathPieces& y) const {
    return ascii_ ? ascii_->Compare(x, y) : kUndecided;
  }

  // Null when this locale's collation rules out the fast path.
  const AsciiCollation* AsciiFastPath() const { return ascii_ ? &*ascii_ : nullptr; }

 private:
  icu::LocalUCollatorPointer collator_;
  std::optional<AsciiCollation> ascii_;
};

}  // namespace quillmere::platform
