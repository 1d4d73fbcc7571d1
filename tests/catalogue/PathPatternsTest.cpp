// The patterns of --exclude against paths below a drive's root, by the rules of .gitignore:
// names at any depth or anchored at the root, folders only, "*", "?", sets, "**" and escapes,
// "!" taking back in, letter case ignored as in paths, and "/" between folders on every build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/PathPatterns.h"
#include "platform/Path.h"
#include "platform/Utf.h"

namespace quillmere {
namespace {

// Whether path ("/" between its names, a folder where it ends in "/") is matched: its folders as
// the walk spells them.
bool Matched(const PathPatterns& patterns, std::u16string path) {
  const bool isFolder = path.ends_with(u'/');
  if (isFolder) path.pop_back();
  for (char16_t& unit : path) {
    if (unit == u'/') unit = platform::kPathSeparator;
  }
  const std::size_t last = path.rfind(platform::kPathSeparator);
  const std::size_t nameStart = last == std::u16string::npos ? 0 : last + 1;
  const std::u16string folder =
      u"A:" + std::u16string(1, platform::kPathSeparator) + path.substr(0, nameStart);
  PathPatterns::Scratch scratch;
  const bool matched =
      patterns.Matches(folder, std::u16string_view(path).substr(nameStart), isFolder, scratch);
  patterns.Record(scratch);
  return matched;
}

TEST(PathPatternsTest, WildcardsMatchWithinNamesAndAcrossFolders) {
  struct Row {
    const char16_t* pattern;
    const char16_t* path;
    bool matched;
  };
  const Row rows[] = {
      // One name, at any depth; a "/" at the start or inside anchors it at the root.
      {u"cache", u"cache", true},
      {u"cache", u"sub/cache", true},
      {u"cache", u"sub/cache2", false},
      {u"/cache", u"cache", true},
      {u"/cache", u"sub/cache", false},
      {u"sub/cache", u"sub/cache", true},
      {u"sub/cache", u"x/sub/cache", false},
      {u"**/cache", u"cache", true},
      {u"**/cache", u"a/b/cache", true},
      {u"**/cache", u"a/b/cache2", false},
      {u"*.tmp", u"x.tmp", true},
      {u"*.tmp", u".tmp", true},
      {u"*.tmp", u"sub/x.tmp", true},
      {u"*.tmp", u"x.tmp.txt", false},
      {u"README", u"doc/pkg/README", true},
      // A trailing "/": folders only.
      {u"build/", u"build/", true},
      {u"build/", u"build", false},
      {u"build/", u"src/build/", true},
      {u"/build/", u"src/build/", false},
      {u"a*b*c", u"aXbYbZc", true},
      {u"a*b*c", u"aXbYc d", false},
      {u"file?.txt", u"file1.txt", true},
      {u"file?.txt", u"file.txt", false},
      {u"file?.txt", u"file12.txt", false},
      {u"?", u"\U0001F600", true},
      // Sets: members, ranges, the rest, a "]" first, and a "[" that ends no set.
      {u"[ab]*", u"apple", true},
      {u"[ab]*", u"cherry", false},
      {u"x[0-9].log", u"x7.log", true},
      {u"x[0-9].log", u"xa.log", false},
      {u"x[!0-9].log", u"xa.log", true},
      {u"x[^0-9].log", u"x7.log", false},
      {u"[]x]", u"]", true},
      {u"[A-C]", u"b", true},
      {u"a[b", u"a[b", true},
      {u"[\u00E0-\u00E5]", u"\u00C3", true},
      // "\" takes the next character as it stands.
      {u"\\*", u"*", true},
      {u"\\*", u"x", false},
      {u"\\[ab]", u"[ab]", true},
      {u"**/*.tmp", u"sub/deeper/x.tmp", true},
      {u"build/**", u"build", true},
      {u"build/**", u"build/x/y.o", true},
      {u"build/**", u"builder/y.o", false},
      {u"src/**/test/*", u"src/test/a", true},
      {u"src/**/test/*", u"src/x/y/test/a", true},
      {u"src/**/test/*", u"src/x/y/test", false},
      {u"*/*", u"a", false},
      {u"*/*", u"a/b", true},
      {u"CACHE", u"cache", true},
      {u"stra\u00DFe", u"STRASSE", false},
      {u"\u03A3*", u"\u03C2x", true},
      {u"k", u"\u212A", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::ToUtf8(row.pattern) + " against " + platform::ToUtf8(row.path));
    EXPECT_EQ(Matched(PathPatterns({row.pattern}), row.path), row.matched);
  }
}

// The last pattern that matches decides: "!" takes back in what an earlier one left out.
TEST(PathPatternsTest, TheLastPatternThatMatchesDecides) {
  const PathPatterns patterns({u"*.log", u"!keep.log", u"!/old/", u"/old/"});
  EXPECT_TRUE(Matched(patterns, u"a/x.log"));
  EXPECT_FALSE(Matched(patterns, u"a/keep.log"));
  EXPECT_TRUE(Matched(patterns, u"old/"));
  EXPECT_TRUE(patterns.Unmatched().empty());
}

// Each pattern that has matched nothing is known, as given, for a warning.
TEST(PathPatternsTest, ThePatternsThatMatchedNothingAreKnown) {
  const PathPatterns patterns({u"*.o", u"./bc", u"Build/"});
  EXPECT_FALSE(patterns.MatchedAny());
  EXPECT_TRUE(Matched(patterns, u"src/main.o"));
  EXPECT_FALSE(Matched(patterns, u"build"));
  EXPECT_TRUE(patterns.MatchedAny());
  EXPECT_EQ(patterns.Unmatched(), (std::vector<std::u16string>{u"./bc", u"Build/"}));
}

TEST(PathPatternsTest, AnyPatternOfSeveralMatchesAndNoneMatchesNothing) {
  // A default set has no patterns and must exclude nothing, which is the state of a run without
  // exclusions.
  const PathPatterns none;
  EXPECT_TRUE(none.Empty());
  EXPECT_FALSE(Matched(none, u"x"));
  const PathPatterns several({u"*.o", u"**/.git"});
  EXPECT_FALSE(several.Empty());
  EXPECT_TRUE(Matched(several, u"main.o"));
  EXPECT_TRUE(Matched(several, u"a/.git"));
  // Neither pattern fits: "*.o" has the wrong ending and does not reach into folders, and the name
  // is not ".git".
  EXPECT_FALSE(Matched(several, u"a/main.c"));
}

}  // namespace
}  // namespace quillmere
