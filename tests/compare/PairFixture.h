// One pair of drives, A and B, on fresh folders holding identical twins, compared on a test
// bench with its report in a temporary current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "compare/ComparePair.h"
#include "support/CurrentFolderScope.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"
#include "support/Twins.h"

namespace quillmere::test {

class PairFixture : public ::testing::Test {
 protected:
  // Twins called name, last written at utc on both drives.
  void WriteTwins(const char* name, std::chrono::sys_seconds utc) {
    MakeTwins(a.Path() / name, b.Path() / name, name);
    const auto written = std::filesystem::file_time_type::clock::from_sys(utc);
    std::filesystem::last_write_time(a.Path() / name, written);
    std::filesystem::last_write_time(b.Path() / name, written);
  }

  PairResult Compare() {
    return ComparePair(u"A", u"B", bench.context.StartStopwatch(), bench.context);
  }

  TempFolder work, a, b;
  CurrentFolderScope inWork{work.Path()};
  DriveScope drives{{u'A', a.Text()}, {u'B', b.Text()}};
  TestBench bench;
};

}  // namespace quillmere::test
