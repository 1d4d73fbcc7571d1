// Scoped temporary folders and byte helpers for the tests.
#include "support/TempFolder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace quillmere::test {

namespace fs = std::filesystem;

// The shared constructor does the work, so both kinds of folder get their names and their removal
// the same way.
TempFolder::TempFolder() : TempFolder(fs::temp_directory_path()) {}

TempFolder::TempFolder(const fs::path& parent) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  // create_directory returns false when the name is already there, and the loop then draws
  // another, so a folder is never shared. The counter keeps names apart within the process, and
  // the random number between processes. Other errors throw.
  for (;;) {
    auto name = "quillmere-test-" + std::to_string(random()) + "-" + std::to_string(counter++);
    path_ = parent / name;
    if (fs::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away its own rights to the folder, and remove_all could not empty it
  // then. Both calls take an error code, as a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::u16string TempFolder::Text() const {
  return path_.u16string();
}

fs::path TempFolder::Write(const fs::path& relative, std::string_view contents) {
  const fs::path full = path_ / relative;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return full;
}

fs::path TempFolder::MakeFolder(const fs::path& relative) {
  const fs::path full = path_ / relative;
  fs::create_directories(full);
  return full;
}

std::string ReadBytes(const fs::path& file) {
  // A file that cannot be opened gives an empty string, just as an empty file does.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Utf16LeLine(std::u16string_view text) {
  std::string bytes;
  // Low byte first: U+3042 becomes 42 30, and the closing CR LF becomes 0D 00 0A 00.
  auto put = [&bytes](char16_t unit) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  };
  for (char16_t unit : text) put(unit);
  put(u'\r');
  put(u'\n');
  return bytes;
}

}  // namespace quillmere::test
