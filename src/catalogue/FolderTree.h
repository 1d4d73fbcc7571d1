// The folders of a catalogue as a tree whose folders of names alike at the primary level
// (platform/NameOrder.h) are one: each folder's text resolved to its node, from where it parts
// from the folder before it, as a walk adds them one after another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/NameOrder.h"

namespace quillmere {

inline constexpr std::int32_t kNoNode = -1;
inline constexpr std::int32_t kRoot = 0;

// One folder of the tree: the folder it lies in, its name as first found, and whether that
// name is plain (NameOrder::Standing).
struct TreeNode {
  std::int32_t parent;
  std::u16string_view name;
  bool plain;
};

class FolderTree {
 public:
  explicit FolderTree(const platform::NameOrder& names);

  // The node that holds what follows "folder" and a separator (the text must stay where it
  // is while the tree is in use), or kNoNode where one of its names cannot stand in the tree.
  std::int32_t NodeOf(std::u16string_view folder);

  // The root first; each node after the folder it lies in.
  const std::vector<TreeNode>& Nodes() const { return nodes_; }

 private:
  struct ChildKey {
    std::int32_t parent;
    std::string primary;
    bool operator==(const ChildKey&) const = default;
  };
  struct ChildKeyHash {
    std::size_t operator()(const ChildKey& key) const;
  };

  std::int32_t Child(std::int32_t parent, std::u16string_view name);

  const platform::NameOrder& names_;
  std::vector<TreeNode> nodes_;
  std::unordered_map<ChildKey, std::int32_t, ChildKeyHash> children_;
  std::u16string_view previous_;
  // Where each folder along the previous text ends, and its node.
  std::vector<std::pair<std::size_t, std::int32_t>> chain_;
};

}  // namespace quillmere
