// The user's locale: month names, time separator, digit grouping, and TextCompare, the one
// string comparison of the program: texts that are the same name (CaseFolding.h) compare
// equal, others in the order of the sort keys of their folded forms under the locale's
// collation, ties broken by the folded code units.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/CaseFolding.h"
#include "platform/NameOrder.h"
#include "platform/PathPieces.h"

namespace quillmere::platform {

// How the locale groups the digits of whole numbers: firstGroup digits right of the first
// separator, then groups of repeatGroup digits (0: no further separators).
struct DigitGrouping {
  std::u16string separator;
  int firstGroup = 3;
  int repeatGroup = 3;
};

// What QuickCompare answers when only the sort keys can tell.
inline constexpr int kUndecided = 2;

class Locale {
 public:
  Locale();
  virtual ~Locale();
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

  virtual std::u16string AbbreviatedMonthName(int month) const = 0;  // month 1..12
  virtual std::u16string TimeSeparator() const = 0;
  virtual DigitGrouping Grouping() const = 0;
  // Appends to key the collation's sort key of folded, a text's case folding. Keys compared
  // byte by byte give the collation's order, and unlike a comparison function they always
  // give a true order.
  virtual void AppendSortKey(std::u16string_view folded, std::string& key) const = 0;
  // -1, 0 or 1 exactly as the sort keys of the foldings of x and y compare, when the locale
  // can tell without building them; kUndecided otherwise.
  virtual int QuickCompare(std::u16string_view, std::u16string_view) const { return kUndecided; }
  // How names of one folder compare, where a tree of folders gives the order of whole paths;
  // null where it does not.
  virtual const NameOrder* TreeOrder() const { return nullptr; }

  // Another instance of this locale, from any thread, even while this one is in use: a locale
  // serves one thread at a time, because its fast paths keep scratch state.
  virtual std::unique_ptr<Locale> Clone() const = 0;
  // A clone kept for each index (0, 1, ...) for as long as this locale lives, made the first
  // time it is asked for, from any thread.
  const Locale& Replica(int index) const;

 private:
  struct Replicas;
  std::unique_ptr<Replicas> replicas_;
};

// The locale of the user running the program (C and POSIX count as English, United States).
const Locale& UserLocale();

// Another instance of the user's locale for each drive of a pair (index 0 or 1), the same one
// for as long as the program runs: a locale serves one thread at a time, and each drive's
// catalogue is sorted on a thread of its own.
const Locale& UserLocaleOfDrive(int index);

// A locale by its BCP 47 name ("en-US", "de-DE"); null when the system does not know it.
std::unique_ptr<Locale> NamedLocale(std::string_view name);

// key = the sort key of text's case folding under locale; folded is scratch.
void MakeSortKey(const Locale& locale, std::u16string_view text, std::string& key,
                 std::u16string& folded);

// The order of TextCompare for texts x and y whose sort keys are xKey and yKey: by the keys,
// then by the folded code units.
namespace detail {

template <class Text>
int CompareByKeys(const Text& x, const Text& y, std::string_view xKey, std::string_view yKey) {
  const int byKey = xKey.compare(yKey);
  if (byKey != 0) return (byKey > 0) - (byKey < 0);
  return CompareFolded(x, y);
}

}  // namespace detail

// The order of TextCompare for texts whose sort keys keyOfX() and keyOfY() give (as string
// views), each asked for only when the locale's quick comparison cannot decide.
template <class KeyOfX, class KeyOfY>
int CompareTexts(const Locale& locale, std::u16string_view x, std::u16string_view y, KeyOfX keyOfX,
                 KeyOfY keyOfY) {
  // The same units are the same name; the collation would only find that out unit by unit.
  if (SameUnits(x, y)) return 0;
  const int answer = locale.QuickCompare(x, y);
  if (answer == kUndecided) return detail::CompareByKeys(x, y, keyOfX(), keyOfY());
  return answer != 0 ? answer : CompareFolded(x, y);
}

// The same for two paths in pieces (keyOfX and keyOfY give the sort keys of the whole paths).
// Two paths in one folder compare as their own pieces do: from the separator that begins them
// on, everything that decides lies in those pieces. Paths of two folders meet in few
// comparisons, and the keys decide those.
template <class KeyOfX, class KeyOfY>
int CompareTexts(const Locale& locale, const PathPieces& x, const PathPieces& y, KeyOfX keyOfX,
                 KeyOfY keyOfY) {
  if (SameFolder(x, y)) return CompareTexts(locale, x.own, y.own, keyOfX, keyOfY);
  return detail::CompareByKeys(x, y, keyOfX(), keyOfY());
}

// Negative, zero or positive under locale; zero exactly when x and y are the same name. For
// single comparisons: the keys it needs are built and thrown away.
int TextCompare(const Locale& locale, std::u16string_view x, std::u16string_view y);

// The same under the user's locale.
inline int TextCompare(std::u16string_view x, std::u16string_view y) {
  return TextCompare(UserLocale(), x, y);
}

}  // namespace quillmere::platform
