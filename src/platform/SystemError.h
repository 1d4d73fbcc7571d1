// The OS's error values, in one form for every platform call, and their message texts.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

// The error value saved right after the most recent platform call: its code when it failed,
// 0 when it succeeded. Every function of platform/ saves it.
std::int32_t SavedError();
void SaveError(std::int32_t code);

// The OS's error for a name that no path can reach (EINVAL, ERROR_INVALID_NAME).
extern const std::int32_t kInvalidNameError;

// The OS's error value as it stands now (GetLastError, errno), and setting it to 0.
std::int32_t CurrentError();
void ClearCurrentError();

// The system's own message for code, without a trailing line break; empty when it has none.
std::u16string SystemErrorText(std::int32_t code);

}  // namespace quillmere::platform
