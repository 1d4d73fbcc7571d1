// Drive letters mapped to folders for a scope: every letter it mapped leads nowhere again at
// its end.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/DriveMap.h"

namespace quillmere::test {

class DriveScope {
 public:
  DriveScope() = default;
  DriveScope(char16_t letter, std::u16string folder) { Map(letter, std::move(folder)); }
  DriveScope(std::initializer_list<std::pair<char16_t, std::u16string>> drives) {
    for (const auto& [letter, folder] : drives) Map(letter, folder);
  }
  ~DriveScope() {
    for (const char16_t letter : letters_) platform::MapDrive(letter, u"");
  }
  DriveScope(const DriveScope&) = delete;
  DriveScope& operator=(const DriveScope&) = delete;

  // Maps letter to folder, another letter or one of the scope's anew, until the scope ends.
  void Map(char16_t letter, std::u16string folder) {
    platform::MapDrive(letter, std::move(folder));
    letters_.push_back(letter);
  }

 private:
  std::vector<char16_t> letters_;
};

}  // namespace quillmere::test
