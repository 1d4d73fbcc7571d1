// Lines to standard output and standard error as UTF-8, each in one write, unbuffered, so
// that a line is out as soon as it is printed and a failed write is known at once.
#include "common/StandardStream.h"
#include "platform/Process.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

bool WriteLine(StandardStream stream, std::string line) {
  line += kStandardLineBreak;
  return WriteStandardStream(stream, line);
}

}  // namespace

bool PrintLine(std::u16string_view text) {
  return WriteLine(StandardStream::Output, ToUtf8(text));
}

bool PrintErrorLine(std::u16string_view text) {
  return WriteLine(StandardStream::Error, ToUtf8(text));
}

bool PrintUtf8Line(std::string_view utf8) {
  return WriteLine(StandardStream::Output, std::string(utf8));
}

bool PrintErrorText(std::u16string_view text) {
  return WriteStandardStream(StandardStream::Error, ToUtf8(text));
}

}  // namespace quillmere::platform
