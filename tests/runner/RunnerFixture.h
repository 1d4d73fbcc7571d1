// The command-line comparison run in this process on fixture folders: its exit code, what it
// printed, and the report it left in a working folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runner/CompareFolders.h"
#include "support/CurrentFolderScope.h"
#include "support/TempFolder.h"
#include "support/Utf16File.h"

namespace quillmere::test {

class RunnerFixture : public ::testing::Test {
 protected:
  int Run(const std::vector<std::u16string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = CompareFolders(args);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }

  std::filesystem::path ReportFile() const { return work.Path() / "Attributes-A-B.txt"; }

  // The report's text after its byte-order mark, unit for unit.
  std::u16string ReportText() const { return Utf16Text(ReadBytes(ReportFile())); }

  TempFolder work, first, second;
  CurrentFolderScope inWork{work.Path()};
  std::string out, err;
};

}  // namespace quillmere::test
