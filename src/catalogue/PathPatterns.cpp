// Matching paths below a drive's root against the patterns of --exclude, as .gitignore does.
#include "catalogue/PathPatterns.h"

#include <algorithm>
#include <cstddef>
#include <utility>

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

// The character of text at i, moving i past it; one after "\\" as it stands.
char32_t PatternCharacter(std::u16string_view text, std::size_t& i) {
  if (text[i] == u'\\' && i + 1 < text.size()) ++i;
  return platform::NextCodePoint(text, i);
}

// Whether c is one of the set "[...]" that begins at pattern[p]; where the set ends, after its
// "]", into end. False for a "[" that ends no set, which then stands for itself.
bool InSet(std::u16string_view pattern, std::size_t p, char32_t c, bool& matched,
           std::size_t& end) {
  std::size_t q = p + 1;
  const bool negated = q < pattern.size() && (pattern[q] == u'!' || pattern[q] == u'^');
  if (negated) ++q;
  bool found = false;
  // A "]" right after the "[" (and its "!") is a member, not the end.
  for (bool first = true; q < pattern.size() && (first || pattern[q] != u']'); first = false) {
    const char32_t low = PatternCharacter(pattern, q);
    char32_t high = low;
    if (q + 1 < pattern.size() && pattern[q] == u'-' && pattern[q + 1] != u']') {
      ++q;
      high = PatternCharacter(pattern, q);
    }
    found = found || (c >= low && c <= high);
  }
  if (q >= pattern.size()) return false;
  matched = found != negated;
  end = q + 1;
  return true;
}

// Whether the pattern's element at pattern[p] (a "?", a set, or a character) matches the
// character at name[n]; if so, p and n move past them.
bool ElementMatches(std::u16string_view pattern, std::size_t& p, std::u16string_view name,
                    std::size_t& n) {
  std::size_t next = n;
  const char32_t c = platform::NextCodePoint(name, next);
  bool matched = false;
  std::size_t end = p;
  if (pattern[p] == u'?') {
    matched = true;
    end = p + 1;
  } else if (!(pattern[p] == u'[' && InSet(pattern, p, c, matched, end))) {
    matched = PatternCharacter(pattern, end) == c;
  }
  if (!matched) return false;
  p = end;
  n = next;
  return true;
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
    } else if (p < pattern.size() && ElementMatches(pattern, p, name, n)) {
      continue;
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
  for (const std::u16string& given : patterns) {
    Pattern pattern{given, {}, false, false};
    std::u16string_view text = given;
    pattern.negated = text.starts_with(u'!');
    if (pattern.negated) text.remove_prefix(1);
    pattern.foldersOnly = text.ends_with(kPatternSeparator);
    while (text.ends_with(kPatternSeparator)) text.remove_suffix(1);
    // A pattern of one name matches that name wherever it stands.
    const bool anchored = text.find(kPatternSeparator) != std::u16string_view::npos;
    pattern.names = Folded(Split(text, kPatternSeparator));
    if (!anchored) pattern.names.insert(pattern.names.begin(), std::u16string(kAnyFolders));
    patterns_.push_back(std::move(pattern));
  }
  matched_.assign(patterns_.size(), false);
}

bool PathPatterns::Matches(std::u16string_view folder, std::u16string_view name, bool isFolder,
                           Scratch& scratch) const {
  std::vector<std::u16string>& path = scratch.path;
  if (path.empty() || folder != scratch.folder) {
    scratch.folder.assign(folder);
    path = Folded(Split(folder.substr(kDriveRootLength), platform::kPathSeparator));
    path.emplace_back();
  }
  platform::FoldCase(name, path.back());
  scratch.matched.resize(patterns_.size());
  bool excluded = false;
  for (std::size_t i = 0; i < patterns_.size(); ++i) {
    const Pattern& pattern = patterns_[i];
    if ((pattern.foldersOnly && !isFolder) || !NamesMatch(pattern.names, 0, path, 0)) continue;
    scratch.matched[i] = true;
    excluded = !pattern.negated;
  }
  return excluded;
}

void PathPatterns::Record(const Scratch& scratch) const {
  for (std::size_t i = 0; i < scratch.matched.size(); ++i) {
    if (scratch.matched[i]) matched_[i] = true;
  }
}

std::vector<std::u16string> PathPatterns::Unmatched() const {
  std::vector<std::u16string> unmatched;
  for (std::size_t i = 0; i < patterns_.size(); ++i) {
    if (!matched_[i]) unmatched.push_back(patterns_[i].given);
  }
  return unmatched;
}

bool PathPatterns::MatchedAny() const {
  return std::find(matched_.begin(), matched_.end(), true) != matched_.end();
}

}  // namespace quillmere
