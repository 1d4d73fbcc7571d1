// Volume descriptions and the pair header built from two of them.
#include "compare/VolumeDescription.h"

#include "output/NameText.h"
#include "platform/Path.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

// The label is the volume owner's text, and may hold what would break a line.
std::u16string DriveText(std::u16string_view letter, const VolumeDescription& volume) {
  return volume.FileSystemName + u" drive " + std::u16string(letter) + u"(" +
         EscapedName(volume.Label) + u"," + volume.Serial + u")";
}

}  // namespace

VolumeDescription GetVolumeDescription(std::u16string root) {
  // The query is given a root that ends in a separator, whether or not the caller supplied one; an
  // empty root becomes the separator alone.
  if (root.empty() || root.back() != platform::kPathSeparator) root += platform::kPathSeparator;
  const platform::VolumeInformation info = platform::QueryVolumeInformation(root);
  return {info.Label, SerialText(info.Serial), info.FileSystemName};
}

std::u16string SerialText(std::uint32_t serial) {
  constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
  // Eight of the nine places are overwritten below; index 4 is skipped and keeps its dash.
  std::u16string text(9, u'-');
  for (int digit = 7; digit >= 0; --digit) {
    // Digits are taken from the low end: for 0x1234ABCD, digit 7 puts D at index 8 and digit 3
    // puts 4 at index 3, giving 1234-ABCD. Leading zeros stay.
    text[digit < 4 ? digit : digit + 1] = kHexDigits[serial & 0xF];
    serial >>= 4;
  }
  return text;
}

std::u16string PairHeader(std::u16string_view a, const VolumeDescription& volumeA,
                          std::u16string_view b, const VolumeDescription& volumeB) {
  return DriveText(a, volumeA) + u" and " + DriveText(b, volumeB) + u".";
}

}  // namespace quillmere
