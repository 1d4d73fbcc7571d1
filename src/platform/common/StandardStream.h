// The OS's part of printing a line: the line break, and one write to a standard stream.
#pragma once

#include <string_view>

namespace quillmere::platform {

enum class StandardStream { Output, Error };

// What ends a line on this OS's standard streams.
extern const std::string_view kStandardLineBreak;

// Writes bytes to stream in one call (and the rest after a write cut short); false, with the
// error saved, when not all of them could be written.
bool WriteStandardStream(StandardStream stream, std::string_view bytes);

}  // namespace quillmere::platform
