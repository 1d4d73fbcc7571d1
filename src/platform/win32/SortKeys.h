// LCMapStringW's sort keys, as bytes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quillmere::platform {

// Appends to key the sort key of text under lcid and flags (LCMAP_SORTKEY among them);
// nothing for an empty text, which the call refuses.
void AppendMappedKey(LCID lcid, DWORD flags, std::u16string_view text, std::string& key);

}  // namespace quillmere::platform
