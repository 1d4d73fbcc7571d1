// A temporary folder tree mapped to drive letter Q, walked into a catalogue on a test bench.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "catalogue/ListFilesRecursive.h"
#include "platform/Path.h"
#include "support/DriveScope.h"
#include "support/DriveWalking.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere::test {

class CatalogueFixture : public ::testing::Test {
 protected:
  CatalogueFixture() = default;
  // The drive's folder in parent, on another file system, say.
  explicit CatalogueFixture(const std::filesystem::path& parent) : drive(parent) {}

  static std::u16string Root() { return std::u16string(u"Q:") + platform::kPathSeparator; }

  // A path below the root as the catalogue spells it: "/a/b" on Linux, "\a\b" on Windows.
  static std::u16string Relative(std::u16string path) {
    for (char16_t& c : path) {
      if (c == u'/') c = platform::kPathSeparator;
    }
    return path;
  }

  // Whether the walk went to its end.
  bool Walk() { return test::WalkDrive(Root(), catalogue, bench.context) == WalkOutcome::Walked; }

  // RelativePath -> position in the catalogue.
  std::map<std::u16string, std::int32_t> Positions() const {
    std::map<std::u16string, std::int32_t> positions;
    for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) {
      positions[catalogue.RelativePath(k)] = k;
    }
    return positions;
  }

  TempFolder drive;
  DriveScope mapped{u'Q', drive.Text()};
  TestBench bench;
  DriveCatalogue catalogue;
};

}  // namespace quillmere::test
