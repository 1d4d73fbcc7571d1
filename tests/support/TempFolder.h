// A scoped temporary folder for tests that build a real tree of files, removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillmere::test {

class TempFolder {
 public:
  TempFolder();
  // In parent rather than the system's temporary folder: another file system, say.
  explicit TempFolder(const std::filesystem::path& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder's path as the program spells paths (UTF-16).
  std::u16string Text() const;

  // Creates relative (and its parent folders) holding contents; returns its full path.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view contents);
  std::filesystem::path MakeFolder(const std::filesystem::path& relative);

 private:
  std::filesystem::path path_;
};

// The bytes of a whole file.
std::string ReadBytes(const std::filesystem::path& file);

// The bytes a line of text becomes in a UTF-16LE file: its units, then CR LF.
std::string Utf16LeLine(std::u16string_view text);

}  // namespace quillmere::test
