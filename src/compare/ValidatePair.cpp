// Validation of a pair of drive letters: chosen, different, and their media accessible.
#include "compare/ValidatePair.h"

#include <string>

#include "compare/DriveRoot.h"
#include "platform/Locale.h"
#include "platform/SystemError.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

// error: why the drive could not be used, where a failing call said so.
bool Refuse(RunView& view, const std::u16string& message, std::int32_t error = 0) {
  view.ShowMessage({.Prompt = message, .Error = error});
  return true;
}

// True (the user told) when drive letter cannot be accessed now.
bool RefuseInaccessible(RunView& view, const std::u16string& letter) {
  if (platform::DiskAccessible(DriveRoot(letter))) return false;
  return Refuse(view, NoMediaMessage(letter), platform::SavedError());
}

}  // namespace

std::u16string NoMediaMessage(std::u16string_view letter) {
  return std::u16string(letter) + u": Could not access media.";
}

bool ValidatePair(std::u16string_view first, std::u16string_view second, RunView& view) {
  const std::u16string a(first);
  const std::u16string b(second);
  if (platform::TextCompare(a, kNoDrive) == 0) {
    return Refuse(view,
                  u"First drive letter was not specified, second drive letter was " + b + u".");
  }
  if (platform::TextCompare(b, kNoDrive) == 0) {
    return Refuse(view,
                  u"Second drive letter was not specified, first drive letter was " + a + u".");
  }
  if (platform::TextCompare(a, b) == 0) return Refuse(view, u"Specify two different drives.");
  // The disk query only tests that the medium can be read; its figures do not matter.
  return RefuseInaccessible(view, a) || RefuseInaccessible(view, b);
}

}  // namespace quillmere
