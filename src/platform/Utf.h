// UTF-8 and UTF-16, converted so that no name is lost: bytes that are not valid UTF-8 become
// the lone surrogates U+DC80 + byte, and turn back into the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

// Byte b (0x80..0xFF) that is not part of valid UTF-8 travels as the lone surrogate
// kByteSurrogateBase + b.
inline constexpr char16_t kByteSurrogateBase = 0xDC00;

// Whether a lone surrogate U+DC80..U+DCFF in a name stands for such a byte. It does on Linux,
// whose names are bytes; a Windows name is UTF-16 itself, and any lone surrogate is its own.
#ifdef _WIN32
inline constexpr bool kLoneSurrogatesAreBytes = false;
#else
inline constexpr bool kLoneSurrogatesAreBytes = true;
#endif

inline constexpr char32_t kFirstSupplementary = 0x10000;

inline constexpr bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
inline constexpr bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point at text[i], moving i past it; a lone surrogate reads as itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

// The UTF-16 units of c into units; returns how many (1 or 2).
int EncodeUtf16(char32_t c, char16_t (&units)[2]);

std::u16string FromUtf8(std::string_view bytes);
// The same into out, whose storage is reused (for names converted by the million).
void FromUtf8(std::string_view bytes, std::u16string& out);

// Lone surrogates U+DC80..U+DCFF become their byte again; any other lone surrogate, which no
// UTF-8 name can produce, becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace quillmere::platform
