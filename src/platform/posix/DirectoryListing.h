// Listing a folder that is open on Linux, for OpenDirectorySearch and the walk's FolderChain.
#pragma once

#include <dirent.h>

#include <cstddef>
#include <string>

#include "platform/FileSystem.h"

namespace quillmere::platform {

// As much as the C library's own readdir asks for at a time.
inline constexpr std::size_t kListingBufferBytes = 32 * 1024;

// Where the listing of a folder open as a descriptor stands: the records of its last
// getdents64 are buffer[next, end).
struct DirectoryListing {
  // Starts listing the folder open as descriptor, freshly opened, from its first entry.
  void Begin(int descriptor) {
    fd = descriptor;
    next = end = 0;
  }

  int fd = -1;
  std::size_t next = 0;
  std::size_t end = 0;
  alignas(dirent64) char buffer[kListingBufferBytes];
};

// The next entry of listing, as NextDirectoryEntry gives it.
SearchResult NextListed(DirectoryListing& listing, FindRecord& record);

// Opens the folder at path (a symbolic link on the way is followed) for listing, however long
// path is; -1, with errno set, when it cannot be opened.
int OpenDirectory(const std::string& path);

}  // namespace quillmere::platform
