// What the command line may change in a comparison: the rule for "identical", the paths left
// out, the report's name, and who hears of each outcome. The window sets none of them, and a
// run without options takes today's exact path at the cost of one test per file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/AttributeRule.h"
#include "catalogue/DriveCatalogue.h"
#include "catalogue/PathPatterns.h"

namespace quillmere {

enum class OutcomeKind { OnlyOnA, OnlyOnB, Different, Identical };

// Hears of every outcome of the matching as it is decided.
class OutcomeSink {
 public:
  virtual ~OutcomeSink() = default;
  // File k of named gives the path the report names it by; a and b are the file's keys on
  // drives A and B, null on the drive that does not have it; differences, the attributes
  // (kSizeDiffers, ...) in which a different file differs.
  virtual void Outcome(OutcomeKind kind, const DriveCatalogue& named, std::int32_t k,
                       const AttributeKey* a, const AttributeKey* b, unsigned differences) = 0;
};

// Whether the files' bytes are read: never (the window, and a run without the options); in
// place of the times, two files being identical when their sizes and bytes agree (--content);
// or after the rule, for the files it calls identical (--verify).
enum class ContentCheck { None, InsteadOfTimes, AfterRule };

struct RunOptions {
  AttributeRule Rule;
  PathPatterns Excluded;
  std::u16string ReportName;  // empty: ReportFileName's
  OutcomeSink* Outcomes = nullptr;
  // A status line's message that says what is compared, and how, after the pair's first line;
  // empty: none.
  std::u16string Described = {};
  // Where the report goes instead of a file: each line as it comes to ReportLines, or, with
  // NoReport, nowhere.
  std::function<void(std::u16string_view)> ReportLines = {};
  bool NoReport = false;
  // The line that ends the report of a run stopped at the user's request.
  std::function<std::u16string()> StoppedLine = {};
  // How many threads list each device's folders; 0: as many as make the listing faster.
  int Threads = 0;
  ContentCheck Content = ContentCheck::None;
};

inline ContentCheck ContentCheckOf(const RunOptions* options) {
  return options != nullptr ? options->Content : ContentCheck::None;
}

// How many threads list each device's folders under the run's options, if any; 0: as many as
// make the listing faster.
inline int ThreadsOf(const RunOptions* options) {
  return options != nullptr ? options->Threads : 0;
}

// Whether two files count as identical under the run's options, if any.
inline bool FilesAgree(const AttributeKey& x, const AttributeKey& y, const RunOptions* options) {
  if (options == nullptr || options->Rule.IsExact()) return SameAttributes(x, y);
  return SameUnderRule(x, y, options->Rule);
}

// The attributes in which two files that do not agree differ, under the run's rule.
inline unsigned FileDifferences(const AttributeKey& x, const AttributeKey& y,
                                const RunOptions* options) {
  return DifferencesUnderRule(x, y, options != nullptr ? options->Rule : AttributeRule{});
}

// Whether the entry name in the walk's folder (a folder itself where isFolder) is left out of
// the comparison.
inline bool IsExcluded(const RunOptions* options, std::u16string_view folder,
                       std::u16string_view name, bool isFolder, PathPatterns::Scratch& scratch) {
  return options != nullptr && !options->Excluded.Empty() &&
         options->Excluded.Matches(folder, name, isFolder, scratch);
}

}  // namespace quillmere
