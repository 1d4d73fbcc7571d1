// Windows: the user's locale is chosen in the system's settings, never written out as text
// that could be misread.
#include "platform/LocaleNotes.h"

namespace quillmere::platform {

std::vector<std::u16string> UserLocaleNotes() {
  return {};
}

}  // namespace quillmere::platform
