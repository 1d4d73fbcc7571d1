// A walk's folders on Windows: each listed by its own extended-length path, which Windows
// resolves whole, so the chain keeps nothing but the listing.
#include "platform/FolderChain.h"

namespace quillmere::platform {

struct FolderChainState {
  SearchHandle search;
};

void CloseFolderChainState::operator()(FolderChainState* chain) const {
  delete chain;
}

FolderChain::FolderChain() : state_(new FolderChainState) {}

SearchResult FolderChain::Open(std::size_t, std::u16string_view, const std::u16string& folder,
                               FindRecord& record) {
  return OpenDirectorySearch(folder + u"*", state_->search, record);
}

SearchResult FolderChain::OpenAlong(const std::u16string&, const std::vector<std::u16string_view>&,
                                    const std::u16string& folder, FindRecord& record) {
  return Open(0, {}, folder, record);
}

SearchResult FolderChain::Next(FindRecord& record) {
  return NextDirectoryEntry(state_->search, record);
}

}  // namespace quillmere::platform
