// The error value of the most recent platform call, shared by every implementation.
#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {
// Each thread's own, as the system's errno and last-error value are: a walk's threads list
// folders side by side.
thread_local std::int32_t savedError = 0;
}  // namespace

std::int32_t SavedError() {
  return savedError;
}

void SaveError(std::int32_t code) {
  savedError = code;
}

const char16_t* ProgramErrorText(std::int32_t code) {
  switch (code) {
    case kChangedWhileReadError:
      return u"The file changed while it was read";
    case kNotAFileError:
      return u"It is no longer a plain file";
    default:
      return nullptr;
  }
}

}  // namespace quillmere::platform
