// What "Compare Drives" does: every checked row's pair compared in turn, with the buttons that
// could start other work disabled meanwhile and each pair's runtime failures trapped.
#pragma once

#include <string>

#include "catalogue/RunContext.h"
#include "platform/Toolkit.h"

namespace quillmere {

// logPath names the log in the message about lines that could not be written.
void RunComparison(platform::FormControls& controls, const RunContext& context,
                   const std::u16string& logPath);

}  // namespace quillmere
