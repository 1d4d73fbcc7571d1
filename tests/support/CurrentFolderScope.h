// The current folder changed for a scope, and the one before put back at its end.
#pragma once

#include <filesystem>
#include <system_error>

namespace quillmere::test {

class CurrentFolderScope {
 public:
  explicit CurrentFolderScope(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // A destructor may not throw; no test removes the folder it started in.
  ~CurrentFolderScope() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  CurrentFolderScope(const CurrentFolderScope&) = delete;
  CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace quillmere::test
