// Matching paths below a drive's root against the patterns of --exclude.
#include "catalogue/PathPatterns.h"

#include <cstddef>

#include "platform/CaseFolding.h"
#include "platform/Path.h"
#include "platform/Utf.h"

namespace quillmere {

namespace {

constexpr char16_t kPatternSeparator = u'/';
constexpr std::u16string_view kAnyFolders = u"**";
// A walk's folder begins with the drive root: a letter, ":" and the separator.
constexpr std::size_t kDriveRootLength = 3;

using Names = std::vector<std::u16string>;

// text cut at each occurrence of separator, empty pieces left out.
Names Split(std::u16string_view text, char16_t separator) {
  Names names;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) end = text.size();
    if (end > start) names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The code units of the character that starts at at: two for a surrogate pair.
std::size_t CharacterLength(std::u16string_view text, std::size_t at) {
  const bool pair = at + 1 < text.size() && platform::IsHighSurrogate(text[at]) &&
                    platform::IsLowSurrogate(text[at + 1]);
  return pair ? 2 : 1;
}

// One folded name against one folded pattern name. After a "*", a mismatch takes the "*" one
// character further and tries again from there.
bool NameMatches(std::u16string_view pattern, std::u16string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t afterStar = std::u16string_view::npos;
  std::size_t starTakes = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      afterStar = ++p;
      starTakes = n;
    } else if (p < pattern.size() && pattern[p] == u'?') {
      ++p;
      n += CharacterLength(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (afterStar != std::u16string_view::npos) {
      starTakes += CharacterLength(name, starTakes);
      n = starTakes;
      p = afterStar;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

// Whether the pattern's names from p on match the path's names from n on.
bool NamesMatch(const Names& pattern, std::size_t p, const Names& path, std::size_t n) {
  if (p == pattern.size()) return n == path.size();
  if (pattern[p] == kAnyFolders) {
    for (std::size_t from = n; from <= path.size(); ++from) {
      if (NamesMatch(pattern, p + 1, path, from)) return true;
    }
    return false;
  }
  return n < path.size() && NameMatches(pattern[p], path[n]) &&
         NamesMatch(pattern, p + 1, path, n + 1);
}

Names Folded(const Names& names) {
  Names folded(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) platform::FoldCase(names[i], folded[i]);
  return folded;
}

}  // namespace

PathPatterns::PathPatterns(const std::vector<std::u16string>& patterns) {
  for (const std::u16string& pattern : patterns) {
    patterns_.push_back(Folded(Split(pattern, kPatternSeparator)));
  }
}

bool PathPatterns::Matches(std::u16string_view folder, std::u16string_view name) const {
  if (path_.empty() || folder != folder_) {
    folder_.assign(folder);
    path_ = Folded(Split(folder.substr(kDriveRootLength), platform::kPathSeparator));
    path_.emplace_back();
  }
  platform::FoldCase(name, path_.back());
  for (const Names& pattern : patterns_) {
    if (NamesMatch(pattern, 0, path_, 0)) return true;
  }
  return false;
}

}  // namespace quillmere
