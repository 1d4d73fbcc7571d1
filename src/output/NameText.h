// How a name or path appears in a line of the report, the log, the status list or standard
// output: as one line of well-formed text, whatever the name holds.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// path with every unit that could not be shown as itself written as a visible escape:
//   a control character, U+0001..U+001F or U+007F..U+009F: <U+XXXX> (LF is <U+000A>)
//   a line or paragraph separator, U+2028 or U+2029:        <U+XXXX>
//   a lone surrogate that stands for a byte not UTF-8:      <0xBB>   (Linux names only)
//   any other lone surrogate:                               <U+XXXX>
//   platform::kSeparatorInName, a separator within a name:  the separator's <U+XXXX>
//   a "<" that begins text reading as one of these escapes: <U+003C>
// Everything else is itself, surrogate pairs included. Distinct paths give distinct texts.
std::u16string EscapedName(std::u16string_view path);

}  // namespace quillmere
