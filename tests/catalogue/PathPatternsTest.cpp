// The patterns of --exclude against paths below a drive's root: "*", "?" and "**", whole
// paths only, letter case ignored as in paths, and "/" between folders on every build.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/PathPatterns.h"
#include "platform/Path.h"
#include "platform/Utf.h"

namespace quillmere {
namespace {

// Whether path ("/" between its names) is matched: its folders as the walk spells them.
bool Matched(const PathPatterns& patterns, std::u16string path) {
  for (char16_t& unit : path) {
    if (unit == u'/') unit = platform::kPathSeparator;
  }
  // Splits at the last separator, which stays with the folder: "a/b/cache" becomes the folder
  // "a/b/" below the drive's root and the name "cache". A path without a separator lies in the
  // root itself, so its folder is just the drive and one separator.
  const std::size_t last = path.rfind(platform::kPathSeparator);
  const std::size_t nameStart = last == std::u16string::npos ? 0 : last + 1;
  const std::u16string folder =
      u"A:" + std::u16string(1, platform::kPathSeparator) + path.substr(0, nameStart);
  return patterns.Matches(folder, std::u16string_view(path).substr(nameStart));
}

TEST(PathPatternsTest, WildcardsMatchWithinNamesAndAcrossFolders) {
  struct Row {
    const char16_t* pattern;
    const char16_t* path;
    bool matched;
  };
  const Row rows[] = {
      {u"cache", u"cache", true},
      {u"cache", u"sub/cache", false},
      {u"/cache", u"cache", true},
      {u"**/cache", u"cache", true},
      {u"**/cache", u"a/b/cache", true},
      {u"**/cache", u"a/b/cache2", false},
      {u"*.tmp", u"x.tmp", true},
      {u"*.tmp", u".tmp", true},
      {u"*.tmp", u"sub/x.tmp", false},
      {u"**/*.tmp", u"sub/deeper/x.tmp", true},
      {u"*.tmp", u"x.tmp.txt", false},
      {u"a*b*c", u"aXbYbZc", true},
      {u"a*b*c", u"aXbYc d", false},
      {u"file?.txt", u"file1.txt", true},
      {u"file?.txt", u"file.txt", false},
      {u"file?.txt", u"file12.txt", false},
      {u"?", u"\U0001F600", true},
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
    // Each row gets a set holding its pattern alone, so no other row's pattern can cause the
    // match.
    EXPECT_EQ(Matched(PathPatterns({row.pattern}), row.path), row.matched);
  }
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
