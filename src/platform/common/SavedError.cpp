// The error value of the most recent platform call, shared by every implementation.
#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {
// One thread runs the whole program, so one value serves.
std::int32_t savedError = 0;
}  // namespace

std::int32_t SavedError() {
  return savedError;
}

void SaveError(std::int32_t code) {
  savedError = code;
}

}  // namespace quillmere::platform
