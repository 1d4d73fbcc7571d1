// GetLastError() and its message texts (FormatMessageA, in the ANSI code page).
#include "platform/SystemError.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace quillmere::platform {

namespace {

constexpr int kMessageBufferSize = 256;
constexpr DWORD kMessageCapacity = 255;
constexpr DWORD kLineBreakLength = 2;  // every system message ends with CR LF

std::u16string FromAnsi(const char* text, int length) {
  const int units = ::MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), units);
  return std::u16string(wide.begin(), wide.end());
}

}  // namespace

std::int32_t CurrentError() {
  return static_cast<std::int32_t>(::GetLastError());
}

void ClearCurrentError() {
  ::SetLastError(0);
}

std::u16string SystemErrorText(std::int32_t code) {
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
  return FromAnsi(buffer, static_cast<int>(n - kLineBreakLength));
}

}  // namespace quillmere::platform
