// Lines to standard output and standard error as UTF-8, each in one write, unbuffered, so
// that a line is out as soon as it is printed and a failed write is known at once.
#include "common/StandardStream.h"
#include "platform/Process.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

bool WriteLine(StandardStream stream, std::u16string_view text) {
  std::string line = ToUtf8(text);
  line += kStandardLineBreak;
  return WriteStandardStream(stream, line);
}

}  // namespace

bool PrintLine(std::u16string_view text) {
  return WriteLine(StandardStream::Output, text);
}

bool PrintErrorLine(std::u16string_view text) {
  return WriteLine(StandardStream::Error, text);
}

}  // namespace quillmere::platform
