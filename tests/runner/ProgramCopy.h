// A copy of the built quillmere-compare in a folder of its own, so that the log beside it is
// written by one test alone.
#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace quillmere::test {

class ProgramCopy {
 public:
  ProgramCopy();

  const std::filesystem::path& Path() const { return path_; }
  // The log's text after its byte-order mark.
  std::u16string LogText() const;

 private:
  TempFolder folder_;
  std::filesystem::path path_;
};

}  // namespace quillmere::test
