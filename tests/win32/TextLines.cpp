// Reading UTF-16LE lines, and matching them against patterns with {ts} and {ms}.
#include "TextLines.h"

#include <windows.h>

#include <regex>

namespace quillmere::platform {

namespace {

// Turns a UTF-16LE file into lines and compares a line with a pattern whose {ts} and {ms} marks
// stand for changing text. ReadTextFileLines reports problems through the flags of its result, so
// a caller should look at those before trusting the lines.
constexpr wchar_t kLineBreak[] = L"\r\n";
// Day, month name, year, and hours, minutes and seconds with the locale's time separator.
constexpr wchar_t kTimestampPattern[] = LR"(\d{1,2} [^ ]+ \d{4} \d{2}[^\d]\d{2}[^\d]\d{2})";
// A whole number with the locale's digit grouping.
constexpr wchar_t kCountPattern[] = LR"(\d{1,3}(?:[^\d]?\d{3})*)";

// Sharing is for reading only, so the open fails, and read becomes false, while another handle has
// the file open for writing.
std::string ReadBytes(const std::wstring& path, bool& read) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  read = file != INVALID_HANDLE_VALUE;
  std::string bytes;
  if (!read) return bytes;
  bytes.resize(::GetFileSize(file, nullptr));
  DWORD got = 0;
  ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  ::CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

std::wstring EscapedForRegex(const std::wstring& text) {
  static const std::wregex kSpecial(LR"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, kSpecial, LR"(\$&)");
}

}  // namespace

TextFileLines ReadTextFileLines(const std::wstring& path) {
  TextFileLines file;
  const std::string bytes = ReadBytes(path, file.read);
  file.byteOrderMark = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
  if (!file.byteOrderMark || bytes.size() % 2 != 0) return file;
  std::wstring text(bytes.size() / 2 - 1, L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The casts to unsigned char stop a byte of 0x80 or more from being sign-extended and spoiling
    // the other half: AC 20 must become 0x20AC.
    text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                   static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
  }
  file.whole = text.empty() || text.ends_with(kLineBreak);
  // "a\r\nb\r\n" gives "a" and "b" with no empty line at the end, while an empty line in the
  // middle is kept.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(kLineBreak, start);
    if (end == std::wstring::npos) end = text.size();
    file.lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return file;
}

bool MatchesLine(const std::wstring& line, const std::wstring& pattern) {
  // Escaping comes first, so the marks are then searched for in their escaped form; the other way
  // round, the inserted patterns would be escaped too.
  std::wstring expression = EscapedForRegex(pattern);
  expression = std::regex_replace(expression, std::wregex(LR"(\\\{ts\\\})"), kTimestampPattern);
  expression = std::regex_replace(expression, std::wregex(LR"(\\\{ms\\\})"), kCountPattern);
  return std::regex_match(line, std::wregex(expression));
}

}  // namespace quillmere::platform
