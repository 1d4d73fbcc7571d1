// How a walk opens its folders: the root by its path, every other folder as the child of the
// folder above it on the walk's way down, so that on Linux no open takes a path that grows
// with the depth (Windows lists every folder by its extended-length path).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace quillmere::platform {

// What each platform keeps of the folders on a walk's way down.
struct FolderChainState;
struct CloseFolderChainState {
  void operator()(FolderChainState* chain) const;
};

// The folders from a walk's root (depth 0) down to the folder it opened last, and the listing
// of that folder. Linux keeps the root and a few of the deepest open, and opens a subfolder
// relative to the nearest one kept, by one name at a time, never through a symbolic link.
class FolderChain {
 public:
  FolderChain();

  // Ends the listing before and starts listing a folder, giving its first entry as
  // OpenDirectorySearch does. At depth 0 that is the walk's root, folder (a letter, ":", a
  // path ending in the separator), and the chain begins anew. Deeper, it is the subfolder name
  // of the folder this chain opened last at depth - 1, and folder is its whole path; the
  // folders below depth - 1 leave the chain. A subfolder where another file system or a bind
  // mount begins belongs to a drive of its own: End, with nothing listed (Linux).
  SearchResult Open(std::size_t depth, std::u16string_view name, const std::u16string& folder,
                    FindRecord& record);
  // As Open, for a folder anywhere below root (the walk's root, as Open takes it at depth 0):
  // names are the folders from root down to it, itself last, and folder its whole path. The
  // folders this chain holds on the way there are kept; the others are opened one name at a
  // time, as Open would have on the way down.
  SearchResult OpenAlong(const std::u16string& root, const std::vector<std::u16string_view>& names,
                         const std::u16string& folder, FindRecord& record);
  // The next entry of the folder opened last, as NextDirectoryEntry gives it.
  SearchResult Next(FindRecord& record);

 private:
  std::unique_ptr<FolderChainState, CloseFolderChainState> state_;
};

}  // namespace quillmere::platform
