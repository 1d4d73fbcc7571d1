// GetLastError() and its message texts (FormatMessageA, in the ANSI code page).
#include "platform/SystemError.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "win32/AnsiText.h"

namespace quillmere::platform {

namespace {

constexpr int kMessageBufferSize = 256;
constexpr DWORD kMessageCapacity = 255;
constexpr DWORD kLineBreakLength = 2;  // every system message ends with CR LF

}  // namespace

const std::int32_t kInvalidNameError = ERROR_INVALID_NAME;

std::int32_t CurrentError() {
  return static_cast<std::int32_t>(::GetLastError());
}

void ClearCurrentError() {
  ::SetLastError(0);
}

std::u16string SystemErrorText(std::int32_t code) {
  if (const char16_t* text = ProgramErrorText(code)) {
    SaveError(0);
    return text;
  }
  char buffer[kMessageBufferSize];
  std::fill(std::begin(buffer), std::end(buffer), ' ');
  const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, static_cast<DWORD>(code), 0,
                                   buffer, kMessageCapacity, nullptr);
  // Shorter than a line break and one character: the system has no text for code.
  if (n <= kLineBreakLength) {
    SaveError(static_cast<std::int32_t>(::GetLastError()));
    return {};
  }
  SaveError(0);
  return FromAnsi(std::string_view(buffer, n - kLineBreakLength));
}

}  // namespace quillmere::platform
