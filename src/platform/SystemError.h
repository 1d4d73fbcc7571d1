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

// Failures the system has no code for, the same on every platform and beyond the system's own
// codes: a file whose length changed while its bytes were read, and a file that is a file no
// more (a folder, a link or a device now stands in its place).
inline constexpr std::int32_t kChangedWhileReadError = 0x20000001;
inline constexpr std::int32_t kNotAFileError = 0x20000002;

// The text of one of those, or null.
const char16_t* ProgramErrorText(std::int32_t code);

// The OS's error value as it stands now (GetLastError, errno), and setting it to 0.
std::int32_t CurrentError();
void ClearCurrentError();

// The system's own message for code, without a trailing line break; empty when it has none.
std::u16string SystemErrorText(std::int32_t code);

}  // namespace quillmere::platform
