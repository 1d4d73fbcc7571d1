// UTF-16LE bytes to text, and lines of it.
#include "Utf16File.h"

namespace quillmere::test {

std::u16string Utf16Text(const std::string& bytes) {
  std::u16string text;
  // The first two bytes are skipped unchecked. An odd last byte is dropped, and fewer than four
  // bytes give an empty text.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended: FD 07 becomes
    // 0x07FD.
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

std::u16string LastLine(const std::u16string& text) {
  const std::u16string body = text.ends_with(u"\r\n") ? text.substr(0, text.size() - 2) : text;
  const std::size_t end = body.rfind(u"\r\n");
  return end == std::u16string::npos ? body : body.substr(end + 2);
}

}  // namespace quillmere::test
