// errno and its message texts (glibc's strerror_r).
#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

#include "platform/Utf.h"

namespace quillmere::platform {

namespace {
constexpr std::size_t kMessageSize = 256;
}  // namespace

const std::int32_t kInvalidNameError = EINVAL;

std::int32_t CurrentError() {
  return errno;
}

void ClearCurrentError() {
  errno = 0;
}

std::u16string SystemErrorText(std::int32_t code) {
  if (const char16_t* text = ProgramErrorText(code)) {
    SaveError(0);
    return text;
  }
  char buffer[kMessageSize];
  // The GNU strerror_r: it may answer with a static text instead of filling buffer.
  const std::string text = ::strerror_r(code, buffer, sizeof buffer);
  // glibc has a text for every code; the ones it does not know read "Unknown error N".
  if (text == "Unknown error " + std::to_string(code)) {
    SaveError(EINVAL);
    return {};
  }
  SaveError(0);
  return FromUtf8(text);
}

}  // namespace quillmere::platform
