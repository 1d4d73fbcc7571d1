// Files read from start to end to compare their bytes: large reads into the caller's buffer, the
// system told each file is read once in order, and (on Linux) each block dropped from its cache
// once read, so that a comparison leaves the cache to the programs that use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quillmere::platform {

// The files below one drive's root, for one thread.
class ContentRoot {
 public:
  // root: a letter, ":" and the separator. Nothing is opened before a file is.
  explicit ContentRoot(std::u16string root);
  ~ContentRoot();
  ContentRoot(const ContentRoot&) = delete;
  ContentRoot& operator=(const ContentRoot&) = delete;

 private:
  friend class ContentFile;
  struct State;
  std::unique_ptr<State> state_;
};

class ContentFile {
 public:
  ContentFile();
  ~ContentFile();
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;

  // Opens the file whose RelativePath is relative below root. False, with the error saved,
  // where it cannot be opened, is no longer a plain file (kNotAFileError), or on Linux lies
  // beyond a link or in another mount.
  bool Open(ContentRoot& root, std::u16string_view relative);
  // Reads up to size bytes into buffer, from where the last read ended: how many, 0 at the
  // file's end, -1 with the error saved.
  std::int64_t Read(char* buffer, std::size_t size);
  void Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillmere::platform
