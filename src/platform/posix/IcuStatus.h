// ICU reports failure through a status code. A failure where the program builds its locale
// means ICU's data is missing or memory ran out, which nothing further on could work around.
#pragma once

#include <unicode/utypes.h>

#include <stdexcept>
#include <string>

namespace quillmere::platform {

inline void ThrowOnIcuFailure(UErrorCode status, const char* call) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(call) + ": " + u_errorName(status));
}

}  // namespace quillmere::platform
