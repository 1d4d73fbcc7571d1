// Saving the outcome of a kernel32 call as the platform's error value.
#pragma once

#include <windows.h>

#include "platform/SystemError.h"

namespace quillmere::platform {

// Saves GetLastError() when the call failed, 0 otherwise (a successful call may leave a value
// behind); returns succeeded.
inline bool SaveOutcome(bool succeeded) {
  SaveError(succeeded ? 0 : static_cast<std::int32_t>(::GetLastError()));
  return succeeded;
}

}  // namespace quillmere::platform
