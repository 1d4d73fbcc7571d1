// UTF-8 <-> UTF-16 without loss: invalid bytes travel as lone surrogates U+DC80 + byte.
#include "platform/Utf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quillmere::platform {

namespace {

// Converts names both ways so that bytes which are not UTF-8 survive the round trip. Going in,
// ASCII is copied directly, each well-formed sequence is decoded and written as one or two units,
// and a byte that starts none becomes a lone surrogate. Going out, code points are read back from
// the units, and those surrogates turn into single bytes again.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decodes one well-formed UTF-8 sequence at bytes[i]; returns its length, 0 if ill-formed.
std::size_t DecodeOne(std::string_view bytes, std::size_t i, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  std::size_t length = 0;
  // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, so this
  // overlong form is refused.
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is ill-formed; the check also keeps the loop below
  // within bytes.
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(bytes[i + k]);
    if (!IsContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // ED B2 80 would decode to U+DC80, the very unit that stands for byte 0x80. Refusing it lets its
  // three bytes travel one by one and come back unchanged.
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return (cp < min || cp > 0x10FFFF || surrogate) ? 0 : length;
}

// Expects a code point up to 0x10FFFF and does not look for surrogates; ToUtf8 replaces those
// first. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  const char16_t unit = text[i++];
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    return kFirstSupplementary + ((char32_t{unit} - 0xD800) << 10) + (text[i++] - 0xDC00);
  }
  return unit;
}

int EncodeUtf16(char32_t c, char16_t (&units)[2]) {
  if (c < kFirstSupplementary) {
    units[0] = static_cast<char16_t>(c);
    return 1;
  }
  // What is left fits in 20 bits, ten for each unit: U+1F600 leaves 0xF600, which splits into 0x3D
  // and 0x200, so D83D DE00.
  c -= kFirstSupplementary;
  units[0] = static_cast<char16_t>(0xD800 + (c >> 10));
  units[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  return 2;
}

std::u16string FromUtf8(std::string_view bytes) {
  std::u16string out;
  FromUtf8(bytes, out);
  return out;
}

void FromUtf8(std::string_view bytes, std::u16string& out) {
  // Never more units than bytes: room for all of them, cut to what was written.
  out.resize(bytes.size());
  std::size_t written = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    // Most names are mostly ASCII, which stands for itself: eight bytes are widened at once
    // where none has its high bit set.
    std::uint64_t eight = 0;
    // i is below the size here, so the subtraction cannot wrap. The last seven bytes or fewer go
    // one at a time.
    if (bytes.size() - i >= sizeof eight) {
      std::memcpy(&eight, bytes.data() + i, sizeof eight);
      if ((eight & 0x8080'8080'8080'8080) == 0) {
        for (std::size_t k = 0; k < sizeof eight; ++k) out[written + k] = bytes[i + k];
        i += sizeof eight;
        written += sizeof eight;
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      out[written++] = byte;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const std::size_t length = DecodeOne(bytes, i, cp);
    if (length == 0) {
      out[written++] =
          static_cast<char16_t>(kByteSurrogateBase + static_cast<unsigned char>(bytes[i]));
      // Only the one byte is passed, so the next is tried as a fresh start: E2 41 becomes U+DCE2
      // and then "A".
      ++i;
    } else {
      char16_t units[2];
      const int count = EncodeUtf16(cp, units);
      std::copy(units, units + count, out.begin() + static_cast<std::ptrdiff_t>(written));
      written += static_cast<std::size_t>(count);
      i += length;
    }
  }
  out.resize(written);
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  // Enough for ASCII only; a single unit can need three bytes, and the string then grows.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    // NextCodePoint has already joined the pairs, so a surrogate value here has no partner.
    const bool loneSurrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (loneSurrogate && cp >= kByteSurrogateBase + 0x80u && cp <= kByteSurrogateBase + 0xFFu) {
      out.push_back(static_cast<char>(cp - kByteSurrogateBase));
    } else {
      AppendUtf8(out, loneSurrogate ? kReplacement : cp);
    }
  }
  return out;
}

}  // namespace quillmere::platform
