// The letter-to-folder table behind DriveMap.h.
#include "platform/DriveMap.h"

#include <array>

namespace quillmere::platform {

namespace {

constexpr int kLetters = 26;

std::array<std::u16string, kLetters>& Folders() {
  static std::array<std::u16string, kLetters> folders;
  return folders;
}

bool IsDriveLetter(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

}  // namespace

void MapDrive(char16_t letter, std::u16string folder) {
  if (IsDriveLetter(letter)) Folders()[letter - u'A'] = std::move(folder);
}

void UnmapAllDrives() {
  for (auto& folder : Folders()) folder.clear();
}

std::optional<std::u16string> MappedFolder(char16_t letter) {
  if (!IsDriveLetter(letter) || Folders()[letter - u'A'].empty()) return std::nullopt;
  return Folders()[letter - u'A'];
}

char16_t DriveLetterOf(const std::u16string& path) {
  if (path.size() < 2 || path[1] != u':') return 0;
  char16_t c = path[0];
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return IsDriveLetter(c) ? c : 0;
}

}  // namespace quillmere::platform
