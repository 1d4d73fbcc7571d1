// Pairs of real files on two drives, Q and R, and their catalogues, to compare the bytes of.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compare/ContentComparison.h"
#include "platform/Path.h"
#include "support/CataloguePaths.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere::test {

class ContentFixture : public ::testing::Test {
 protected:
  // A pair of files named name: a's and b's bytes on the drives, and the size both catalogues
  // hold for it (the walk's, which the files may no longer have).
  void AddPair(const std::string& name, const std::string& a, const std::string& b,
               std::uint64_t listed) {
    first.Write(name, a);
    second.Write(name, b);
    AttributeKey key{};
    key.Size = listed;
    const std::u16string path = platform::kPathSeparator + std::filesystem::path(name).u16string();
    AddPath(catA, key, path);
    AddPath(catB, key, path);
    pairs.push_back({catA.LastIndex(), catB.LastIndex()});
  }

  bool Compare() {
    const std::u16string separator(1, platform::kPathSeparator);
    return CompareContents({catA, u"Q:" + separator, catB, u"R:" + separator}, pairs,
                           bench.context);
  }

  TempFolder first, second;
  DriveScope drives{{u'Q', first.Text()}, {u'R', second.Text()}};
  TestBench bench;
  DriveCatalogue catA, catB;
  std::vector<ContentPair> pairs;
};

}  // namespace quillmere::test
