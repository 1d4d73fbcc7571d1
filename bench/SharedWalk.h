// Linux walker: threads sharing one queue of folders, the folders of every tree in one pool.
#pragma once

#include <cstddef>
#include <vector>

#include "Walker.h"

namespace quillmere::bench {

// Walks the trees at roots on threads threads, each listing whole folders as ListFolder does.
WalkTally WalkShared(const std::vector<const char*>& roots, std::size_t threads);

}  // namespace quillmere::bench
