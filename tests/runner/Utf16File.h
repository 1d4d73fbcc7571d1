// Reading the UTF-16LE files quillmere-compare writes: the report and the log.
#pragma once

#include <string>

namespace quillmere::test {

// The text of a UTF-16LE file's bytes after its byte-order mark, unit for unit.
std::u16string Utf16Text(const std::string& bytes);

// The last of the CR LF lines of text, without its CR LF.
std::u16string LastLine(const std::u16string& text);

}  // namespace quillmere::test
