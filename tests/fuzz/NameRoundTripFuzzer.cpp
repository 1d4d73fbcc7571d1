// libFuzzer: any bytes, as a Linux name, become UTF-16 as the walk converts them and turn back
// into the same bytes. The UTF-16 is the bytes' own text where they are UTF-8 (as ICU reads
// them); where they are not, it holds lone surrogates U+DC80..U+DCFF and no other.
#include <unicode/ustring.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzReport.h"
#include "platform/Utf.h"

namespace quillmere::fuzz {
namespace {

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes) {
    char digits[sizeof " FF"];
    std::snprintf(digits, sizeof digits, " %02X", static_cast<unsigned char>(byte));
    hex += digits;
  }
  return hex;
}

// ICU's UTF-16 for bytes into text; false where the bytes are not UTF-8.
bool IcuFromUtf8(std::string_view bytes, std::u16string& text) {
  text.resize(bytes.size());
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(text.data(), static_cast<int32_t>(text.size()), &length, bytes.data(),
                static_cast<int32_t>(bytes.size()), &status);
  text.resize(static_cast<std::size_t>(length));
  return U_SUCCESS(status);
}

// The lone surrogates of text, in order.
std::u16string LoneSurrogates(std::u16string_view text) {
  std::u16string lone;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = platform::NextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) lone += static_cast<char16_t>(c);
  }
  return lone;
}

bool IsByteSurrogate(char16_t unit) {
  return unit >= platform::kByteSurrogateBase + 0x80 && unit <= platform::kByteSurrogateBase + 0xFF;
}

}  // namespace
}  // namespace quillmere::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The walk converts each name into the storage of the names before it.
  static std::u16string name;
  platform::FromUtf8(bytes, name);
  const auto fail = [&](const std::string& why) {
    fuzz::Fail("Bytes" + fuzz::Hex(bytes) + " give " + fuzz::Describe(name) + why);
  };
  if (name != platform::FromUtf8(bytes)) fail(", unlike in storage of their own.");
  const std::string back = platform::ToUtf8(name);
  if (back != bytes) fail(", which give" + fuzz::Hex(back) + " back.");
  const std::u16string lone = fuzz::LoneSurrogates(name);
  if (!std::all_of(lone.begin(), lone.end(), fuzz::IsByteSurrogate)) {
    fail(", with a lone surrogate that stands for no byte.");
  }
  std::u16string icuText;
  const bool utf8 = fuzz::IcuFromUtf8(bytes, icuText);
  if (utf8 && name != icuText) fail(", where ICU gives " + fuzz::Describe(icuText) + ".");
  if (!utf8 && lone.empty()) fail(", which ICU finds are not UTF-8.");
  return 0;
}
