// What the program could not take from the user's locale settings, for the programs to say
// once as they start.
#pragma once

#include <string>
#include <vector>

namespace quillmere::platform {

// One sentence for each part of a locale setting that was not understood, naming the setting,
// the part and the locale used instead. On Linux the settings are the environment's (LC_ALL,
// LC_COLLATE, LC_TIME, LC_NUMERIC, LANG); Windows keeps its locale as no text, and has none.
std::vector<std::u16string> UserLocaleNotes();

}  // namespace quillmere::platform
