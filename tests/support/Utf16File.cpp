// UTF-16LE bytes to text, and lines of it.
#include "support/Utf16File.h"

#include <fstream>

#include "support/TempFolder.h"

namespace quillmere::test {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

}  // namespace

std::u16string Utf16Text(std::string_view bytes) {
  std::u16string text;
  // Starts after the two bytes of the mark, which the caller must have checked, and drops an odd
  // last byte: FF FE 41 00 42 gives "A".
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned casts a byte such as E9 could be sign-extended and spoil the other half
    // of the unit.
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

std::vector<std::u16string> CrLfLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(kLineBreak, start);
    if (end == std::u16string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // After a last line with no CR LF this passes the end of the text, which ends the loop.
    // "a\r\n" gives one line, "\r\n" one empty line.
    start = end + kLineBreak.size();
  }
  return lines;
}

std::u16string LastLine(std::u16string_view text) {
  const std::vector<std::u16string> lines = CrLfLines(text);
  return lines.empty() ? std::u16string() : lines.back();
}

Utf16File ReadUtf16File(const std::filesystem::path& file) {
  Utf16File read;
  // Opened once just to tell, as ReadBytes returns the same empty string for a missing file and an
  // empty one.
  read.read = std::ifstream(file, std::ios::binary).is_open();
  const std::string bytes = ReadBytes(file);
  read.byteOrderMark = bytes.starts_with("\xFF\xFE");
  if (!read.byteOrderMark || bytes.size() % 2 != 0) return read;
  const std::u16string text = Utf16Text(bytes);
  // A file with nothing after its mark counts as whole, with no lines.
  read.whole = text.empty() || text.ends_with(kLineBreak);
  read.lines = CrLfLines(text);
  return read;
}

}  // namespace quillmere::test
