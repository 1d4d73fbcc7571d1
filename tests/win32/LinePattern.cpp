// Matching lines against patterns with {ts} and {ms}.
#include "LinePattern.h"

#include <regex>

#include "platform/win32/WideText.h"

namespace quillmere::platform {

namespace {

// Day, month name, year, and hours, minutes and seconds with the locale's time separator.
constexpr wchar_t kTimestampPattern[] = LR"(\d{1,2} [^ ]+ \d{4} \d{2}[^\d]\d{2}[^\d]\d{2})";
// A whole number with the locale's digit grouping.
constexpr wchar_t kCountPattern[] = LR"(\d{1,3}(?:[^\d]?\d{3})*)";

std::wstring EscapedForRegex(const std::wstring& text) {
  static const std::wregex kSpecial(LR"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, kSpecial, LR"(\$&)");
}

}  // namespace

bool MatchesLine(const std::u16string& line, const std::u16string& pattern) {
  std::wstring expression = EscapedForRegex(Wide(pattern));
  expression = std::regex_replace(expression, std::wregex(LR"(\\\{ts\\\})"), kTimestampPattern);
  expression = std::regex_replace(expression, std::wregex(LR"(\\\{ms\\\})"), kCountPattern);
  return std::regex_match(Wide(line), std::wregex(expression));
}

}  // namespace quillmere::platform
