// The escapes that keep every name on one line of well-formed text.
#include "output/NameText.h"

#include <algorithm>

#include "platform/Path.h"
#include "platform/Utf.h"

namespace quillmere {

namespace {

constexpr std::u16string_view kUnitPrefix = u"<U+";
constexpr std::u16string_view kBytePrefix = u"<0x";
constexpr std::size_t kUnitDigits = 4;
constexpr std::size_t kByteDigits = 2;
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;

// A unit that some reader of a line takes as a control or as the line's end: the C0 and C1
// controls and DEL, and the line and paragraph separators, at which (as at NEL, U+0085) tools
// that split lines by Unicode's rules break a line.
bool IsControlOrLineBreak(char16_t unit) {
  return (unit >= 0x01 && unit <= 0x1F) || (unit >= 0x7F && unit <= 0x9F) ||
         unit == kLineSeparator || unit == kParagraphSeparator;
}

bool IsSurrogate(char16_t unit) {
  return platform::IsHighSurrogate(unit) || platform::IsLowSurrogate(unit);
}

bool IsHexDigit(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F') ||
         (unit >= u'a' && unit <= u'f');
}

// A lone surrogate that carries a byte of a name that is not UTF-8.
bool IsByte(char16_t unit) {
  return platform::kLoneSurrogatesAreBytes && unit >= platform::kByteSurrogateBase + 0x80 &&
         unit <= platform::kByteSurrogateBase + 0xFF;
}

// Whether text begins with prefix, digits hexadecimal digits and ">".
bool BeginsWithEscape(std::u16string_view text, std::u16string_view prefix, std::size_t digits) {
  if (text.size() < prefix.size() + digits + 1 || text.substr(0, prefix.size()) != prefix) {
    return false;
  }
  const std::u16string_view hex = text.substr(prefix.size(), digits);
  return std::all_of(hex.begin(), hex.end(), IsHexDigit) && text[prefix.size() + digits] == u'>';
}

// Whether the unit that begins rest, not part of a surrogate pair, is written as <U+XXXX>. A
// "<" that would read as an escape is, so that each text can mean only one name.
bool NeedsUnitEscape(std::u16string_view rest) {
  const char16_t unit = rest.front();
  if (IsControlOrLineBreak(unit) || IsSurrogate(unit)) return true;
  return unit == u'<' && (BeginsWithEscape(rest, kUnitPrefix, kUnitDigits) ||
                          BeginsWithEscape(rest, kBytePrefix, kByteDigits));
}

void AppendEscape(std::u16string& out, std::u16string_view prefix, unsigned value,
                  std::size_t digits) {
  out += prefix;
  for (std::size_t shift = 4 * digits; shift > 0; shift -= 4) {
    out.push_back(kHexDigits[(value >> (shift - 4)) & 0xF]);
  }
  out.push_back(u'>');
}

}  // namespace

std::u16string EscapedName(std::u16string_view path) {
  // Most names hold none of the units that may need an escape: they are written as they are.
  const auto plain = [](char16_t unit) {
    return !IsControlOrLineBreak(unit) && !IsSurrogate(unit) && unit != u'<' &&
           unit != platform::kSeparatorInName;
  };
  if (std::all_of(path.begin(), path.end(), plain)) return std::u16string(path);
  std::u16string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i];
    if (platform::IsHighSurrogate(unit) && i + 1 < path.size() &&
        platform::IsLowSurrogate(path[i + 1])) {
      out += path.substr(i, 2);
      ++i;
    } else if (unit == platform::kSeparatorInName) {
      AppendEscape(out, kUnitPrefix, platform::kPathSeparator, kUnitDigits);
    } else if (IsByte(unit)) {
      AppendEscape(out, kBytePrefix, unit - platform::kByteSurrogateBase, kByteDigits);
    } else if (NeedsUnitEscape(path.substr(i))) {
      AppendEscape(out, kUnitPrefix, unit, kUnitDigits);
    } else {
      out.push_back(unit);
    }
  }
  return out;
}

}  // namespace quillmere
