// Describing texts for a fuzzer's report, and ending its run.
#include "FuzzReport.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Utf.h"

namespace quillmere::fuzz {

std::string Describe(std::u16string_view text) {
  std::string description = "\"" + platform::ToUtf8(text) + "\"";
  for (const char16_t unit : text) {
    char hex[sizeof " U+FFFF"];
    std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(unit));
    description += hex;
  }
  return description;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n%s\n", what.c_str());
  std::abort();
}

}  // namespace quillmere::fuzz
