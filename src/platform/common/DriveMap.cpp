// The letter-to-folder table behind DriveMap.h, with the volume each folder led to when mapped.
#include "platform/DriveMap.h"

#include <array>

#include "platform/Path.h"
#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {

// Keeps one table of 26 slots, found by letter minus A and shared by the whole program. Mapping a
// letter stores its folder and then the volume found behind it; later calls turn paths into folder
// paths, or compare the volume now behind a root with the stored one. An empty folder marks a
// letter that is not mapped.
constexpr int kLetters = 26;

struct MappedDrive {
  std::u16string Folder;
  std::optional<VolumeIdentity> Volume;
};

std::array<MappedDrive, kLetters>& Drives() {
  static std::array<MappedDrive, kLetters> drives;
  return drives;
}

bool IsDriveLetter(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

}  // namespace

void MapDrive(char16_t letter, std::u16string folder) {
  if (!IsDriveLetter(letter)) return;
  MappedDrive& drive = Drives()[letter - u'A'];
  drive.Folder = std::move(folder);
  drive.Volume.reset();
  if (drive.Folder.empty()) return;
  // Identifying the volume may save an error of its own; the caller's saved error is put back
  // afterwards.
  const std::int32_t error = SavedError();
  drive.Volume = IdentifyVolume(std::u16string{letter, u':', kPathSeparator});
  SaveError(error);
}

void UnmapAllDrives() {
  for (MappedDrive& drive : Drives()) drive = {};
}

std::optional<std::u16string> MappedFolder(char16_t letter) {
  if (!IsDriveLetter(letter) || Drives()[letter - u'A'].Folder.empty()) return std::nullopt;
  return Drives()[letter - u'A'].Folder;
}

std::optional<std::u16string> MappedPath(const std::u16string& path) {
  const auto folder = MappedFolder(DriveLetterOf(path));
  if (!folder) return std::nullopt;
  // With C: mapped to /mnt/c, "C:/x" loses its first two characters and becomes "/mnt/c" + "/x".
  return *folder + path.substr(2);
}

std::optional<VolumeIdentity> MappedVolume(char16_t letter) {
  if (!IsDriveLetter(letter)) return std::nullopt;
  return Drives()[letter - u'A'].Volume;
}

bool LeadsToMappedVolume(const std::u16string& root, std::int32_t changedError) {
  const auto mapped = MappedVolume(DriveLetterOf(root));
  if (!mapped) {
    SaveError(0);
    return true;
  }
  const auto now = IdentifyVolume(root);
  // A volume that cannot be reached keeps the error IdentifyVolume saved; only a different volume
  // gets changedError.
  if (now && *now != *mapped) SaveError(changedError);
  return now == mapped;
}

char16_t DriveLetterOf(const std::u16string& path) {
  if (path.size() < 2 || path[1] != u':') return 0;
  char16_t c = path[0];
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return IsDriveLetter(c) ? c : 0;
}

}  // namespace quillmere::platform
