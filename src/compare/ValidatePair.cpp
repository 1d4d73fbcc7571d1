// Validation of a pair of drive letters: chosen, different, and their media accessible.
#include "compare/ValidatePair.h"

#include <string>

#include "compare/DriveRoot.h"
#include "output/TextOutput.h"
#include "platform/Locale.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

bool Refuse(platform::Toolkit& toolkit, const std::u16string& message) {
  toolkit.ShowMessage(message, platform::MessageIcon::None, kWindowTitle);
  return true;
}

}  // namespace

std::u16string NoMediaMessage(std::u16string_view letter) {
  return std::u16string(letter) + u": Could not access media.";
}

bool ValidatePair(std::u16string_view first, std::u16string_view second,
                  platform::Toolkit& toolkit) {
  const std::u16string a(first);
  const std::u16string b(second);
  if (platform::TextCompare(a, kNoDrive) == 0) {
    return Refuse(toolkit,
                  u"First drive letter was not specified, second drive letter was " + b + u".");
  }
  if (platform::TextCompare(b, kNoDrive) == 0) {
    return Refuse(toolkit,
                  u"Second drive letter was not specified, first drive letter was " + a + u".");
  }
  if (platform::TextCompare(a, b) == 0) return Refuse(toolkit, u"Specify two different drives.");
  // The disk query only tests that the medium can be read; its figures do not matter.
  if (!platform::DiskAccessible(DriveRoot(a))) return Refuse(toolkit, NoMediaMessage(a));
  if (!platform::DiskAccessible(DriveRoot(b))) return Refuse(toolkit, NoMediaMessage(b));
  return false;
}

}  // namespace quillmere
