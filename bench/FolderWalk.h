// Linux walker: one folder's listing, and the depth-first walk of a tree on one thread with one
// descriptor, which every way to walk is made of.
#pragma once

#include <fcntl.h>

#include <string>
#include <vector>

#include "Walker.h"

namespace quillmere::bench {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Reads the folder open as fd with getdents64, each entry described by one statx and counted;
// the names of its subfolders. Symbolic links are counted as files, never followed.
std::vector<std::string> ListFolder(int fd, WalkTally& tally);

// Walks the subfolders, entries of the folder open as fd, depth first with one folder open at a
// time, climbing back by "..", so that no depth runs out of descriptors or of path length.
// Closes fd.
void WalkBelow(int fd, std::vector<std::string> subfolders, WalkTally& tally);

// Walks the tree at root as WalkBelow does.
void WalkTree(const char* root, WalkTally& tally);

}  // namespace quillmere::bench
