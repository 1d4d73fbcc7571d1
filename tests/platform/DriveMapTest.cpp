// The drive map: a path that begins with a mapped letter leads into the letter's folder.
#include "platform/DriveMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Path.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

// One letter is mapped to a temporary folder, and a table of paths gives for each the expected
// result. The letter and its colon are replaced by the folder's text and the rest is kept: with
// the folder "/tmp/f", "Q:/sub/a" gives "/tmp/f/sub/a" and "Q:" gives "/tmp/f".
TEST(DriveMapTest, PathOnAMappedLetterLeadsIntoItsFolderAndAnyOtherPathNowhere) {
  const test::TempFolder folder;
  const test::DriveScope drive(u'Q', folder.Text());
  // Built with the platform's own separator, so that the rows hold on every build.
  const std::u16string below = std::u16string(1, kPathSeparator) + u"sub" + kPathSeparator + u"a";
  const struct {
    const char* what;
    std::u16string path;
    // Empty where the path does not begin with a mapped letter and a colon.
    std::optional<std::u16string> mapped;
  } rows[] = {
      {"a path below the root", u"Q:" + below, folder.Text() + below},
      {"the root", std::u16string{u'Q', u':', kPathSeparator}, folder.Text() + kPathSeparator},
      {"the drive's name", u"Q:", folder.Text()},
      {"a lower-case letter", u"q:" + below, folder.Text() + below},
      {"a letter not mapped", u"R:" + below, std::nullopt},
      {"no letter", below, std::nullopt},
      {"a letter without its colon", u"Q" + below, std::nullopt},
      {"nothing", u"", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(MappedPath(row.path), row.mapped);
  }
}

}  // namespace
}  // namespace quillmere::platform
