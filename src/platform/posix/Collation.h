// The ICU collator of a locale at secondary strength (accents counted; letter case is gone
// from the folded texts it is given), its sort keys, and a fast path for printable ASCII
// that gives the keys' own order without building them.
#pragma once

#include <unicode/locid.h>
#include <unicode/ucol.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"
#include "platform/posix/AsciiCollation.h"
#include "platform/posix/IcuNameOrder.h"

namespace quillmere::platform {

class Collation {
 public:
  explicit Collation(const icu::Locale& locale);
  // A copy for another thread, made from what other found once (which took milliseconds): its
  // collators cloned, its tables copied, none of its scratch state, so that other may be in use
  // meanwhile. The copy's name order refers to the copy's ASCII table.
  Collation(const Collation& other);
  Collation& operator=(const Collation&) = delete;

  void AppendSortKey(std::u16string_view folded, std::string& key) const;

  // -1, 0 or 1 as the sort keys of the foldings of x and y compare, or kUndecided.
  int QuickCompare(std::u16string_view x, std::u16string_view y) const {
    return ascii_ ? ascii_->Compare(x, y) : kUndecided;
  }

  // Null where the order of whole paths cannot be read off their folder tree.
  const NameOrder* TreeOrder() const { return names_.get(); }

  // Null when this locale's collation rules out the fast path.
  const AsciiCollation* AsciiFastPath() const { return ascii_ ? &*ascii_ : nullptr; }

 private:
  icu::LocalUCollatorPointer collator_;
  std::optional<AsciiCollation> ascii_;
  std::unique_ptr<IcuNameOrder> names_;
};

// Appends to key collator's sort key of text.
void AppendCollatorKey(const UCollator* collator, std::u16string_view text, std::string& key);

// A collator like collator, with its settings; throws where ICU cannot make one.
icu::LocalUCollatorPointer CloneCollator(const UCollator* collator);

}  // namespace quillmere::platform
