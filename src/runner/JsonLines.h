// --format=json: one JSON object per line on standard output, for each outcome of the
// matching and, at the end, for the counts. Paths are the report's own text, escapes and all,
// so that every line is valid UTF-8 and every name survives the round trip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/RunOptions.h"
#include "compare/MatchCatalogues.h"
#include "platform/FileSystem.h"
#include "runner/Console.h"

namespace quillmere {

class JsonLines {
 public:
  // offset is the pair's offset from UTC, read when the pair starts: the keys' local times
  // go back to UTC with it.
  JsonLines(Console& console, const platform::UtcOffset& offset)
      : console_(console), offset_(offset) {}

  // What is compared: the folders as given, the options in force and the program's version.
  void Comparison(const std::vector<std::u16string>& folders,
                  const std::vector<std::u16string>& options);
  void Outcome(OutcomeKind kind, const DriveCatalogue& named, std::int32_t k, const AttributeKey* a,
               const AttributeKey* b, unsigned differences);
  // A file or folder that could not be read: item is its drive's letter, ":" and its path;
  // text, the system's.
  void Unreadable(std::u16string_view item, std::u16string_view text);
  // The drive of letter went away while it was read, and the pair ended with message.
  void DriveGone(std::u16string_view letter, std::u16string_view message);
  // The counts of a pair compared to its end, and how many files or folders could not be read.
  void Summary(const MatchCounts& counts, std::int64_t unreadable);

 private:
  Console& console_;
  const platform::UtcOffset& offset_;
};

// A key's local time in UTC, as ISO 8601: "2024-03-31T01:30:00Z" (a year beyond 0 to 9999
// has its sign and at least five digits).
std::string IsoUtcText(const KeyTime& local, const platform::UtcOffset& offset);

}  // namespace quillmere
