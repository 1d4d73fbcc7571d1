// Lines to standard output and standard error, as UTF-8, through the C streams (so that a
// test can capture them on every OS).
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/Process.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

void WriteLine(std::FILE* stream, std::u16string_view text) {
  const std::string line = ToUtf8(text) + '\n';
  const bool written = std::fwrite(line.data(), 1, line.size(), stream) == line.size();
  SaveError(written ? 0 : errno);
}

}  // namespace

void PrintLine(std::u16string_view text) {
  WriteLine(stdout, text);
}

void PrintErrorLine(std::u16string_view text) {
  WriteLine(stderr, text);
  std::fflush(stderr);
}

}  // namespace quillmere::platform
