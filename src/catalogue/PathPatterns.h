// Patterns that leave paths out of a comparison, by the rules of .gitignore: a pattern with no
// "/" but a trailing one matches a name at any depth, one with a "/" at its start or inside is
// anchored at the drive's root, a trailing "/" matches folders only, and "!" in front takes
// back in what an earlier pattern left out (the last pattern that matches decides). Within a
// name "*" stands for any text, "?" for one character, "[...]" for one of a set (ranges,
// "!" or "^" for the rest), "\" takes the next character as it stands; a whole "**" stands for
// any number of folders, none included. "/" parts the names on every build, and names are
// compared as paths are: after simple case folding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class PathPatterns {
 public:
  // What one thread keeps while it asks: the folder it asked about last, split and folded (a
  // folder's entries come one after another, so each folder is split and folded once), and
  // which patterns have matched for it.
  struct Scratch {
    std::u16string folder;
    std::vector<std::u16string> path;  // the folder's folded names, then the entry's
    std::vector<bool> matched;
  };

  PathPatterns() = default;
  explicit PathPatterns(const std::vector<std::u16string>& patterns);

  bool Empty() const { return patterns_.empty(); }
  // Whether the entry name in folder (a folder itself where isFolder) is left out. folder is
  // the walk's path: the drive root (letter, ":", separator) and every folder below it
  // followed by the separator.
  bool Matches(std::u16string_view folder, std::u16string_view name, bool isFolder,
               Scratch& scratch) const;
  // Counts the patterns that matched for scratch as matched; on one thread at a time.
  void Record(const Scratch& scratch) const;
  // The patterns, as given, that have matched nothing so far.
  std::vector<std::u16string> Unmatched() const;
  // Whether some pattern has matched something so far.
  bool MatchedAny() const;

 private:
  struct Pattern {
    std::u16string given;
    std::vector<std::u16string> names;  // folded; "**" first where it is not anchored
    bool foldersOnly = false;
    bool negated = false;
  };

  std::vector<Pattern> patterns_;
  mutable std::vector<bool> matched_;
};

}  // namespace quillmere
