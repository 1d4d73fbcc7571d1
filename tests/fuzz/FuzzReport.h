// How a fuzzer reports what an input broke: it prints what went wrong, then ends the run, so
// that libFuzzer keeps the input and prints it too.
#pragma once

#include <string>
#include <string_view>

namespace quillmere::fuzz {

// text as its UTF-8 in quotes and its code units ("İa" U+0130 U+0061).
std::string Describe(std::u16string_view text);

[[noreturn]] void Fail(const std::string& what);

}  // namespace quillmere::fuzz
