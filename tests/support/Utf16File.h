// Reading back the UTF-16LE text files the program writes, the report and the log: their text
// after the byte-order mark, and its CR LF lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::test {

// The text of a UTF-16LE file's bytes after its byte-order mark, unit for unit.
std::u16string Utf16Text(std::string_view bytes);

// The lines of text, split at CR LF only, each without its CR LF; what follows the last CR LF
// is a line too, unless it is empty.
std::vector<std::u16string> CrLfLines(std::u16string_view text);

// The last of the CR LF lines of text, without its CR LF.
std::u16string LastLine(std::u16string_view text);

struct Utf16File {
  bool read = false;                  // the file could be opened
  bool byteOrderMark = false;         // the file begins with FF FE
  bool whole = false;                 // an even number of bytes, the last line ended by CR LF
  std::vector<std::u16string> lines;  // none unless it begins with its byte-order mark
};

Utf16File ReadUtf16File(const std::filesystem::path& file);

}  // namespace quillmere::test
