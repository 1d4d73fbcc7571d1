// What the text and tree fuzzers read: the first line names a locale (BCP 47, such as "tr-TR"
// or "en-US-u-kn"), each further line is one text or path, in UTF-8 as a Linux name is (bytes
// that are not UTF-8 become lone surrogates). A name the system does not know picks one of a
// fixed list of locales by its hash, so that a mutated name still tries many of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::fuzz {

struct TextsInput {
  std::string localeLine;  // the first line as given
  std::string localeName;  // the name of the locale used
  const platform::Locale* locale = nullptr;
  std::vector<std::u16string> texts;  // the further lines, at most as many as asked for
};

// The input in data; a final line break ends the last line and begins no empty one.
TextsInput ReadTextsInput(const std::uint8_t* data, std::size_t size, std::size_t mostTexts);

// Reports the input, its locale and its texts by line, and what went wrong with them.
[[noreturn]] void Fail(const TextsInput& input, const std::string& what);

}  // namespace quillmere::fuzz
