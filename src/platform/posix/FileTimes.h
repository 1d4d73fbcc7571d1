// Linux times (seconds and nanoseconds since 1970) as the program's file times.
#pragma once

#include <cstdint>

#include "platform/FileSystem.h"

namespace quillmere::platform {

// seconds and nanoseconds since 1 January 1970 UTC as a UTC file time, exact for any seconds.
FileTime FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);

}  // namespace quillmere::platform
