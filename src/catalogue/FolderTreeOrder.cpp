// Each folder's entries of the tree sorted by name, and the depth-first reading of the tree.
#include "catalogue/FolderTreeOrder.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/FolderTree.h"
#include "platform/Path.h"

namespace quillmere {

namespace {

using platform::kPathSeparator;
using platform::NameOrder;

// An entry of a folder: file k as k, node j as ~j.
using Entry = std::int32_t;

bool IsFile(Entry entry) {
  return entry >= 0;
}

// A file's name: its own piece after the separator that begins it, if any.
std::u16string_view FileName(std::u16string_view own) {
  return own.empty() || own.front() != kPathSeparator ? own : own.substr(1);
}

// A file in a folder of the tree, and that folder's node.
struct TreeFile {
  std::int32_t k;
  std::int32_t node;
};

// What sorts an entry among its folder's: its weights, its primary key, or nothing, where its
// name cannot stand in the tree.
enum class Weighing { Weights, Key, Out };

// The entries of every folder, each folder's sorted by name, and the tree's reading.
class EntryOrder {
 public:
  EntryOrder(const DriveCatalogue& catalogue, const NameOrder& names,
             const std::vector<TreeNode>& nodes)
      : catalogue_(catalogue),
        names_(names),
        weights_(names.PlainWeights()),
        checkPlainAtOnce_(!names.JoinsPlainUnits()),
        nodes_(nodes),
        starts_(nodes.size() + 1, 0),
        ends_(nodes.size()) {}

  // Places files in their folders and sorts each folder's entries; the files whose names
  // cannot stand in the tree go to others.
  void Fill(const std::vector<TreeFile>& files, std::vector<std::int32_t>& others) {
    for (std::size_t j = 1; j < nodes_.size(); ++j) ++starts_[nodes_[j].parent + 1];
    for (const TreeFile& file : files) ++starts_[file.node + 1];
    for (std::size_t j = 1; j < starts_.size(); ++j) starts_[j] += starts_[j - 1];
    entries_.resize(starts_.back());
    alikeAsPrevious_.resize(entries_.size());
    std::vector<std::int32_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t j = 1; j < nodes_.size(); ++j) {
      entries_[next[nodes_[j].parent]++] = ~static_cast<std::int32_t>(j);
    }
    for (const TreeFile& file : files) entries_[next[file.node]++] = file.k;
    for (std::size_t j = 0; j < ends_.size(); ++j) {
      ends_[j] = SortFolder(starts_[j], starts_[j + 1], others);
    }
  }

  // Depth first, each folder's entries in order, a subfolder's files where its name stands.
  void Read(FolderTreeOrder& order) const {
    // The folders being read: where each goes on, and where its entries end.
    std::vector<std::pair<std::int32_t, std::int32_t>> pending{{starts_[kRoot], ends_[kRoot]}};
    while (!pending.empty()) {
      auto& [at, end] = pending.back();
      if (at == end) {
        pending.pop_back();
        continue;
      }
      const std::int32_t position = at++;
      const Entry entry = entries_[position];
      if (!IsFile(entry)) {
        pending.push_back({starts_[~entry], ends_[~entry]});
        continue;
      }
      order.Listed.push_back(entry);
      // Entries alike stand side by side in their folder, and only files can be alike: so
      // nothing came between a file and the one before it that it is alike.
      order.AlikeAsPrevious.push_back(alikeAsPrevious_[static_cast<std::size_t>(position)]);
    }
  }

 private:
  // An entry and what it is sorted by: its simple weights, two bytes each from the high one
  // in bytes_ (so that they compare as bytes), of which the first eight also in prefix; or
  // its primary key.
  struct Weighed {
    std::uint64_t prefix;
    std::uint32_t start;
    std::uint32_t length;
    Entry entry;
  };
  struct Keyed {
    Entry entry;
    std::string key;
  };

  NameOrder::Name NameOf(Entry entry) const {
    if (!IsFile(entry)) return {nodes_[~entry].name, true};
    return {FileName(catalogue_.Path(entry).own), false};
  }
  std::string_view WeightsOf(const Weighed& weighed) const {
    return std::string_view(bytes_).substr(weighed.start, weighed.length);
  }
  // The first bytes decide most comparisons, without looking up the rest.
  bool WeighsLess(const Weighed& x, const Weighed& y) const {
    return x.prefix != y.prefix ? x.prefix < y.prefix : WeightsOf(x) < WeightsOf(y);
  }

  // Sorts the entries begin..end of one folder from begin on and marks those alike the one
  // before: by their weights where they have them, the few others by their primary keys, then
  // merged. Files whose names cannot stand in the tree go to others instead; returns where the
  // folder's sorted entries end.
  std::int32_t SortFolder(std::int32_t begin, std::int32_t end, std::vector<std::int32_t>& others) {
    bytes_.clear();
    weighed_.clear();
    keyed_.clear();
    for (std::int32_t i = begin; i < end; ++i) {
      const Entry entry = entries_[static_cast<std::size_t>(i)];
      const std::size_t start = bytes_.size();
      const Weighing weighing = AppendWeights(entry);
      if (weighing == Weighing::Weights) {
        weighed_.push_back(Weigh(entry, start));
        continue;
      }
      bytes_.resize(start);
      if (weighing == Weighing::Out) {
        others.push_back(entry);
        continue;
      }
      keyed_.push_back({entry, {}});
      names_.PrimaryKey(NameOf(entry), keyed_.back().key);
    }
    std::sort(weighed_.begin(), weighed_.end(),
              [this](const Weighed& x, const Weighed& y) { return WeighsLess(x, y); });
    std::sort(keyed_.begin(), keyed_.end(),
              [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    Merge(begin);
    return begin + static_cast<std::int32_t>(weighed_.size() + keyed_.size());
  }

  // The entry whose weights bytes_ holds from start on.
  Weighed Weigh(Entry entry, std::size_t start) const {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < sizeof prefix; ++i) {
      const std::size_t at = start + i;
      prefix = prefix << 8 | (at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0);
    }
    return {prefix, static_cast<std::uint32_t>(start),
            static_cast<std::uint32_t>(bytes_.size() - start), entry};
  }

  // The weighed entries and the keyed ones, each ascending, into entries_ from begin on.
  void Merge(std::int32_t begin) {
    std::size_t at = static_cast<std::size_t>(begin);
    auto nextWeighed = weighed_.begin();
    // Whether the entry placed last was the weighed or the keyed one before the next.
    enum class Last { None, Weighed, Keyed } last = Last::None;
    const auto place = [&](Entry entry, bool alike) {
      entries_[at] = entry;
      alikeAsPrevious_[at] = alike;
      ++at;
    };
    const auto placeWeighedUpTo = [&](std::vector<Weighed>::iterator end) {
      for (; nextWeighed != end; ++nextWeighed) {
        const bool alike = last == Last::Weighed
                               ? WeightsOf(*(nextWeighed - 1)) == WeightsOf(*nextWeighed)
                               : last == Last::Keyed && Alike(entries_[at - 1], nextWeighed->entry);
        place(nextWeighed->entry, alike);
        last = Last::Weighed;
      }
    };
    for (auto keyed = keyed_.begin(); keyed != keyed_.end(); ++keyed) {
      const NameOrder::Name name = NameOf(keyed->entry);
      placeWeighedUpTo(std::lower_bound(
          nextWeighed, weighed_.end(), name, [this](const Weighed& weighed, NameOrder::Name key) {
            return names_.ComparePrimary(NameOf(weighed.entry), key) < 0;
          }));
      const bool alike = last == Last::Keyed
                             ? (keyed - 1)->key == keyed->key
                             : last == Last::Weighed && Alike(entries_[at - 1], keyed->entry);
      place(keyed->entry, alike);
      last = Last::Keyed;
    }
    placeWeighedUpTo(weighed_.end());
  }

  bool Alike(Entry x, Entry y) const { return names_.ComparePrimary(NameOf(x), NameOf(y)) == 0; }

  // Appends the weights of entry's name, plain ones straight from the table. A folder's name
  // stands in the tree, and whether it is plain is known; a file's is looked at here, most in
  // the one pass that weighs it.
  Weighing AppendWeights(Entry entry) {
    const NameOrder::Name name = NameOf(entry);
    if (!IsFile(entry)) return nodes_[~entry].plain ? AppendPlain(name) : AppendOther(name);
    if (checkPlainAtOnce_ && AppendIfPlain(name)) return Weighing::Weights;
    switch (names_.StandingOf(name.text)) {
      case NameOrder::Standing::Plain:
        return AppendPlain(name);
      case NameOrder::Standing::Other:
        return AppendOther(name);
      case NameOrder::Standing::Out:
        break;
    }
    return Weighing::Out;
  }
  Weighing AppendPlain(NameOrder::Name name) {
    char* next = Grow(name.text.size() + (name.folder ? 1 : 0));
    for (const char16_t unit : name.text) next = PutWeight(weights_[unit], next);
    if (name.folder) PutWeight(weights_[kPathSeparator], next);
    return Weighing::Weights;
  }
  // Where no plain units join: the weights of a file's name each of whose units has a plain weight
  // other than the separator's, and true; false for any other name.
  bool AppendIfPlain(NameOrder::Name name) {
    const std::size_t start = bytes_.size();
    char* next = Grow(name.text.size());
    for (const char16_t unit : name.text) {
      const char16_t weight = unit < weights_.size() ? weights_[unit] : u'\0';
      if (weight == 0 || weight == weights_[kPathSeparator]) {
        bytes_.resize(start);
        return false;
      }
      next = PutWeight(weight, next);
    }
    return true;
  }
  Weighing AppendOther(NameOrder::Name name) {
    simpleWeights_.clear();
    if (!names_.AppendSimpleWeights(name, simpleWeights_)) return Weighing::Key;
    char* next = Grow(simpleWeights_.size());
    for (const char16_t weight : simpleWeights_) next = PutWeight(weight, next);
    return Weighing::Weights;
  }
  // Room at the end of bytes_ for that many weights.
  char* Grow(std::size_t weights) {
    const std::size_t start = bytes_.size();
    bytes_.resize(start + 2 * weights);
    return bytes_.data() + start;
  }
  static char* PutWeight(char16_t weight, char* at) {
    at[0] = static_cast<char>(weight >> 8);
    at[1] = static_cast<char>(weight & 0xFF);
    return at + 2;
  }

  const DriveCatalogue& catalogue_;
  const NameOrder& names_;
  const std::array<char16_t, 0x80>& weights_;
  const bool checkPlainAtOnce_;
  const std::vector<TreeNode>& nodes_;
  // Node j's entries are entries_[starts_[j] .. starts_[j + 1]), sorted up to ends_[j].
  std::vector<std::int32_t> starts_;
  std::vector<std::int32_t> ends_;
  std::vector<Entry> entries_;
  std::vector<bool> alikeAsPrevious_;
  // One folder's entries while they are sorted, and one name's simple weights.
  std::string bytes_;
  std::u16string simpleWeights_;
  std::vector<Weighed> weighed_;
  std::vector<Keyed> keyed_;
};

}  // namespace

FolderTreeOrder OrderByFolderTree(const DriveCatalogue& catalogue, const NameOrder& names) {
  FolderTreeOrder order;
  FolderTree tree(names);
  std::vector<TreeFile> files;
  std::int32_t folder = -1;
  std::int32_t node = kNoNode;
  for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) {
    const std::u16string_view own = catalogue.Path(k).own;
    if (catalogue.FolderOf(k) != folder) {
      folder = catalogue.FolderOf(k);
      node = tree.NodeOf(catalogue.Folder(folder));
    }
    if (node == kNoNode) {
      order.Others.push_back(k);
      continue;
    }
    // A path without a separator lies in no folder at all.
    const bool inFolder = FileName(own).size() < own.size();
    files.push_back({k, inFolder ? node : kRoot});
  }
  EntryOrder entries(catalogue, names, tree.Nodes());
  entries.Fill(files, order.Others);
  std::sort(order.Others.begin(), order.Others.end());
  entries.Read(order);
  return order;
}

}  // namespace quillmere
