// The icon a message box shows beside its prompt.
#pragma once

namespace quillmere::platform {

enum class MessageIcon { None, Information };

}  // namespace quillmere::platform
