// Simple case folding over the table made from the Unicode data at build time.
#include "platform/CaseFolding.h"

#include <algorithm>
#include <iterator>

#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

struct Folding {
  char32_t from;
  char32_t to;
};

constexpr Folding kFoldings[] = {
#include "CaseFoldingTable.inc"
};

// SameName counts on this: a folded text has as many code units as the text.
constexpr bool KeepsEveryPlane() {
  for (const Folding& f : kFoldings) {
    if ((f.from < kFirstSupplementary) != (f.to < kFirstSupplementary)) return false;
  }
  return true;
}
static_assert(KeepsEveryPlane(), "a case folding that changes a character's UTF-16 length");

// The folded code units of a text, one at a time, without building the folded text.
class FoldedUnits {
 public:
  explicit FoldedUnits(std::u16string_view text) : text_(text) {}

  // False at the end.
  bool Next(char16_t& unit) {
    if (pendingAt_ == pendingCount_) {
      if (next_ == text_.size()) return false;
      pendingCount_ = EncodeUtf16(FoldCodePoint(NextCodePoint(text_, next_)), pending_);
      pendingAt_ = 0;
    }
    unit = pending_[pendingAt_++];
    return true;
  }

 private:
  std::u16string_view text_;
  std::size_t next_ = 0;
  char16_t pending_[2] = {};
  int pendingCount_ = 0;
  int pendingAt_ = 0;
};

char16_t FoldAscii(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

}  // namespace

char32_t FoldCodePoint(char32_t c) {
  if (c < 0x80) return FoldAscii(static_cast<char16_t>(c));
  const auto found = std::lower_bound(std::begin(kFoldings), std::end(kFoldings), c,
                                      [](const Folding& f, char32_t x) { return f.from < x; });
  return found != std::end(kFoldings) && found->from == c ? found->to : c;
}

void FoldCase(std::u16string_view text, std::u16string& folded) {
  // Folding keeps every character's length, so each folds into the units it came in.
  folded.resize(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < 0x80) {
      folded[i] = FoldAscii(text[i]);
      ++i;
      continue;
    }
    const std::size_t at = i;
    char16_t units[2];
    const int count = EncodeUtf16(FoldCodePoint(NextCodePoint(text, i)), units);
    std::copy(units, units + count, folded.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

int CompareFolded(std::u16string_view x, std::u16string_view y) {
  // Units both share fold alike; a shared high surrogate may pair with what differs after it.
  std::size_t shared = std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin();
  if (shared > 0 && IsHighSurrogate(x[shared - 1])) --shared;
  // ASCII folds by itself, and ends no surrogate pair.
  for (; shared < x.size() && shared < y.size() && x[shared] < 0x80 && y[shared] < 0x80; ++shared) {
    const char16_t xUnit = FoldAscii(x[shared]);
    const char16_t yUnit = FoldAscii(y[shared]);
    if (xUnit != yUnit) return xUnit < yUnit ? -1 : 1;
  }
  FoldedUnits xUnits(x.substr(shared));
  FoldedUnits yUnits(y.substr(shared));
  for (;;) {
    char16_t xUnit = 0;
    char16_t yUnit = 0;
    const bool xMore = xUnits.Next(xUnit);
    const bool yMore = yUnits.Next(yUnit);
    if (!xMore || !yMore) return static_cast<int>(xMore) - static_cast<int>(yMore);
    if (xUnit != yUnit) return xUnit < yUnit ? -1 : 1;
  }
}

}  // namespace quillmere::platform
