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

}  // namespace quillmere::platform
