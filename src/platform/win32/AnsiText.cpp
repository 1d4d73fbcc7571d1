// Conversions between UTF-16 and the ANSI code page (CP_ACP).
#include "win32/AnsiText.h"

#include <windows.h>

#include "win32/WideText.h"

namespace quillmere::platform {

std::string ToAnsi(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  // Without a buffer the call only counts bytes; the explicit length leaves out a terminator and
  // lets embedded NULs through.
  const int bytes =
      ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  // Empty text counts 0 bytes and comes back empty.
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), bytes, nullptr, nullptr);
  return ansi;
}

std::u16string FromAnsi(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // Units can be fewer than bytes: in a double-byte code page two bytes can make one unit.
  const int units = ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), units);
  return FromWide(wide);
}

}  // namespace quillmere::platform
