// Resolving folder texts to the tree's nodes.
#include "catalogue/FolderTree.h"

#include <algorithm>
#include <functional>

#include "platform/Path.h"

namespace quillmere {

namespace {

using platform::kPathSeparator;

// Whether folder, which shares its first common units with the previous folder, holds the
// same folders up to end.
bool EndsFolderAt(std::u16string_view folder, std::size_t end, std::size_t common) {
  // Sharing the characters is not enough, the name must also end there: after "Docs", the folder
  // "Docs2" shares 4 units, but unit 4 is "2" and not a separator, so "Docs" is not its parent.
  return end <= common && (end == folder.size() || folder[end] == kPathSeparator);
}

}  // namespace

// Keys that collide here are still told apart by ChildKey's equality.
std::size_t FolderTree::ChildKeyHash::operator()(const ChildKey& key) const {
  return std::hash<std::string>{}(key.primary) ^ std::hash<std::int32_t>{}(key.parent);
}

FolderTree::FolderTree(const platform::NameOrder& names) : names_(names) {
  // The root must be the first node, as kRoot is index 0 and Child numbers new nodes by the size
  // of nodes_.
  nodes_.push_back({kNoNode, {}, true});
}

// Reuses the nodes of the leading folders shared with the previous text and looks up only the
// rest. After "Docs\Old", "Docs\New" shares 5 units: the entry ending at 8 is dropped, the one
// ending at 4 stays, and only "New", from 5 on, goes to Child.
std::int32_t FolderTree::NodeOf(std::u16string_view folder) {
  const std::size_t common = static_cast<std::size_t>(
      std::mismatch(folder.begin(), folder.end(), previous_.begin(), previous_.end()).first -
      folder.begin());
  while (!chain_.empty() && !EndsFolderAt(folder, chain_.back().first, common)) {
    chain_.pop_back();
  }
  std::int32_t node = chain_.empty() ? kRoot : chain_.back().second;
  std::size_t at = chain_.empty() ? 0 : chain_.back().first + 1;
  bool resolved = !chain_.empty() && chain_.back().first == folder.size();
  while (!resolved && node != kNoNode) {
    const std::size_t end = std::min(folder.find(kPathSeparator, at), folder.size());
    node = Child(node, folder.substr(at, end - at));
    // A kNoNode result is kept in the chain too, so the next folders below that name get kNoNode
    // without another lookup.
    chain_.push_back({end, node});
    at = end + 1;
    resolved = end == folder.size();
  }
  previous_ = folder;
  return node;
}

std::int32_t FolderTree::Child(std::int32_t parent, std::u16string_view name) {
  const platform::NameOrder::Standing standing = names_.StandingOf(name);
  if (standing == platform::NameOrder::Standing::Out) return kNoNode;
  ChildKey key{parent, {}};
  names_.PrimaryKey({name, true}, key.primary);
  // The size of nodes_ is the index a new node will get; if the key is already there, nothing is
  // added and the existing node, with its first spelling, is returned.
  const auto [found, added] =
      children_.try_emplace(std::move(key), static_cast<std::int32_t>(nodes_.size()));
  if (added) nodes_.push_back({parent, name, standing == platform::NameOrder::Standing::Plain});
  return found->second;
}

}  // namespace quillmere
