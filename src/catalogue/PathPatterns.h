// Patterns that leave paths out of a comparison: "*" stands for any text within one name,
// "?" for one character, a whole "**" for any number of folders (none included); "/" parts
// the names on every build. A pattern is matched against the whole path below the drive's
// root, name by name, with the same equality as paths: after simple case folding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class PathPatterns {
 public:
  PathPatterns() = default;
  explicit PathPatterns(const std::vector<std::u16string>& patterns);

  bool Empty() const { return patterns_.empty(); }
  // Whether the entry name in folder matches a pattern. folder is the walk's path: the drive
  // root (letter, ":", separator) and every folder below it followed by the separator.
  bool Matches(std::u16string_view folder, std::u16string_view name) const;

 private:
  // Each pattern as its folded names.
  std::vector<std::vector<std::u16string>> patterns_;
  // The last folder asked about, and its folded names then the entry's: a folder's entries
  // come one after another, so each folder is split and folded once.
  mutable std::u16string folder_;
  mutable std::vector<std::u16string> path_;
};

}  // namespace quillmere
