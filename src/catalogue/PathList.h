// The paths of one drive's files, packed in large shared blocks rather than one allocation
// per path: a million paths cost their text and twelve bytes each.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmere {

class PathList {
 public:
  // Appends the path head + tail (a folder and a name, without building the whole string).
  void Append(std::u16string_view head, std::u16string_view tail);

  std::u16string_view operator[](std::int32_t k) const { return {starts_[k], lengths_[k]}; }
  std::int32_t Size() const { return static_cast<std::int32_t>(starts_.size()); }

 private:
  char16_t* Reserve(std::size_t units);

  std::vector<std::unique_ptr<char16_t[]>> blocks_;
  std::size_t blockFree_ = 0;
  char16_t* blockNext_ = nullptr;
  std::vector<const char16_t*> starts_;
  std::vector<std::uint32_t> lengths_;
};

}  // namespace quillmere
