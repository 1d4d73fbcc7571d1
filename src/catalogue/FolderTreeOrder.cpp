// Each folder's entries of the tree sorted by name, and the depth-first reading of the tree.
#include "catalogue/FolderTreeOrder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/FolderTree.h"
#include "catalogue/WorkCrew.h"
#include "platform/Path.h"

namespace quillmere {

namespace {

using platform::kPathSeparator;
using platform::NameOrder;

// Pieces of the folders per thread, so that a thread that meets large folders does not hold the
// others up.
constexpr std::int32_t kPiecesPerThread = 8;

// An entry of a folder: file k as k, node j as ~j.
using Entry = std::int32_t;

bool IsFile(Entry entry) {
  return entry >= 0;
}

// A file's name: its own piece after the separator that begins it, if any.
std::u16string_view FileName(std::u16string_view own) {
  return own.empty() || own.front() != kPathSeparator ? own : own.substr(1);
}

// What sorts an entry among its folder's: its weights, its primary key, or nothing, where its
// name cannot stand in the tree.
enum class Weighing { Weights, Key, Out };

// Every folder's entries in one array: node j's are entries[starts[j] .. starts[j + 1]),
// sorted up to ends[j] once its folder is sorted.
struct TreeEntries {
  const DriveCatalogue& catalogue;
  const std::vector<TreeNode>& nodes;
  std::vector<std::int32_t> starts;
  std::vector<std::int32_t> ends;
  std::vector<Entry> entries;
  // Bytes rather than bits: folders side by side are sorted on different threads.
  std::vector<std::uint8_t> alikeAsPrevious;

  NameOrder::Name NameOf(Entry entry) const {
    if (!IsFile(entry)) return {nodes[~entry].name, true};
    return {FileName(catalogue.Path(entry).own), false};
  }
};

// Places each subfolder and file in its folder, unsorted, nodeOf(k) giving file k's folder
// (kNoNode: the file goes to others instead).
template <class NodeOf>
void PlaceEntries(NodeOf nodeOf, TreeEntries& tree, std::vector<std::int32_t>& others) {
  const std::vector<TreeNode>& nodes = tree.nodes;
  const std::int32_t files = tree.catalogue.LastIndex() + 1;
  std::vector<std::int32_t>& starts = tree.starts;
  starts.assign(nodes.size() + 1, 0);
  tree.ends.resize(nodes.size());
  for (std::size_t j = 1; j < nodes.size(); ++j) ++starts[nodes[j].parent + 1];
  for (std::int32_t k = 0; k < files; ++k) {
    const std::int32_t node = nodeOf(k);
    if (node != kNoNode) ++starts[node + 1];
  }
  for (std::size_t j = 1; j < starts.size(); ++j) starts[j] += starts[j - 1];
  tree.entries.resize(starts.back());
  tree.alikeAsPrevious.resize(tree.entries.size());
  std::vector<std::int32_t> next(starts.begin(), starts.end() - 1);
  for (std::size_t j = 1; j < nodes.size(); ++j) {
    tree.entries[next[nodes[j].parent]++] = ~static_cast<std::int32_t>(j);
  }
  for (std::int32_t k = 0; k < files; ++k) {
    const std::int32_t node = nodeOf(k);
    if (node == kNoNode) {
      others.push_back(k);
    } else {
      tree.entries[next[node]++] = k;
    }
  }
}

// Depth first, each folder's entries in order, a subfolder's files where its name stands.
void ReadTree(const TreeEntries& tree, FolderTreeOrder& order) {
  // The folders being read: where each goes on, and where its entries end.
  std::vector<std::pair<std::int32_t, std::int32_t>> pending{
      {tree.starts[kRoot], tree.ends[kRoot]}};
  while (!pending.empty()) {
    auto& [at, end] = pending.back();
    if (at == end) {
      pending.pop_back();
      continue;
    }
    const std::int32_t position = at++;
    const Entry entry = tree.entries[position];
    if (!IsFile(entry)) {
      pending.push_back({tree.starts[~entry], tree.ends[~entry]});
      continue;
    }
    order.Listed.push_back(entry);
    // Entries alike stand side by side in their folder, and only files can be alike: so
    // nothing came between a file and the one before it that it is alike.
    order.AlikeAsPrevious.push_back(tree.alikeAsPrevious[static_cast<std::size_t>(position)] != 0);
  }
}

// Sorts folders of the tree by name, one after another, with scratch of its own: one per
// thread.
class FolderSorter {
 public:
  FolderSorter(TreeEntries& tree, const NameOrder& names)
      : tree_(tree),
        names_(names),
        weights_(names.PlainWeights()),
        checkPlainAtOnce_(!names.JoinsPlainUnits()) {}

  // Sorts the entries of node j's folder and marks those alike the one before: by their
  // weights where they have them, the few others by their primary keys, then merged. Files
  // whose names cannot stand in the tree go to Others instead.
  void Sort(std::size_t j) {
    const std::int32_t begin = tree_.starts[j];
    bytes_.clear();
    weighed_.clear();
    keyed_.clear();
    for (std::int32_t i = begin; i < tree_.starts[j + 1]; ++i) {
      const Entry entry = tree_.entries[static_cast<std::size_t>(i)];
      const std::size_t start = bytes_.size();
      const Weighing weighing = AppendWeights(entry);
      if (weighing == Weighing::Weights) {
        weighed_.push_back(Weigh(entry, start));
        continue;
      }
      bytes_.resize(start);
      if (weighing == Weighing::Out) {
        Others.push_back(entry);
        continue;
      }
      keyed_.push_back({entry, {}});
      names_.PrimaryKey(tree_.NameOf(entry), keyed_.back().key);
    }
    std::sort(weighed_.begin(), weighed_.end(),
              [this](const Weighed& x, const Weighed& y) { return WeighsLess(x, y); });
    std::sort(keyed_.begin(), keyed_.end(),
              [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    Merge(begin);
    tree_.ends[j] = begin + static_cast<std::int32_t>(weighed_.size() + keyed_.size());
  }

  // The files of the folders sorted whose names cannot stand in the tree.
  std::vector<std::int32_t> Others;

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

  std::string_view WeightsOf(const Weighed& weighed) const {
    return std::string_view(bytes_).substr(weighed.start, weighed.length);
  }
  // The first bytes decide most comparisons, without looking up the rest.
  bool WeighsLess(const Weighed& x, const Weighed& y) const {
    return x.prefix != y.prefix ? x.prefix < y.prefix : WeightsOf(x) < WeightsOf(y);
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

  // The weighed entries and the keyed ones, each ascending, into the folder's entries from begin
  // on.
  void Merge(std::int32_t begin) {
    std::size_t at = static_cast<std::size_t>(begin);
    auto nextWeighed = weighed_.begin();
    // Whether the entry placed last was the weighed or the keyed one before the next.
    enum class Last { None, Weighed, Keyed } last = Last::None;
    const auto place = [&](Entry entry, bool alike) {
      tree_.entries[at] = entry;
      tree_.alikeAsPrevious[at] = alike;
      ++at;
    };
    const auto placeWeighedUpTo = [&](std::vector<Weighed>::iterator end) {
      for (; nextWeighed != end; ++nextWeighed) {
        const bool alike =
            last == Last::Weighed
                ? WeightsOf(*(nextWeighed - 1)) == WeightsOf(*nextWeighed)
                : last == Last::Keyed && Alike(tree_.entries[at - 1], nextWeighed->entry);
        place(nextWeighed->entry, alike);
        last = Last::Weighed;
      }
    };
    for (auto keyed = keyed_.begin(); keyed != keyed_.end(); ++keyed) {
      const NameOrder::Name name = tree_.NameOf(keyed->entry);
      placeWeighedUpTo(std::lower_bound(
          nextWeighed, weighed_.end(), name, [this](const Weighed& weighed, NameOrder::Name key) {
            return names_.ComparePrimary(tree_.NameOf(weighed.entry), key) < 0;
          }));
      const bool alike = last == Last::Keyed
                             ? (keyed - 1)->key == keyed->key
                             : last == Last::Weighed && Alike(tree_.entries[at - 1], keyed->entry);
      place(keyed->entry, alike);
      last = Last::Keyed;
    }
    placeWeighedUpTo(weighed_.end());
  }

  bool Alike(Entry x, Entry y) const {
    return names_.ComparePrimary(tree_.NameOf(x), tree_.NameOf(y)) == 0;
  }

  // Appends the weights of entry's name, plain ones straight from the table. A folder's name
  // stands in the tree, and whether it is plain is known; a file's is looked at here, most in
  // the one pass that weighs it.
  Weighing AppendWeights(Entry entry) {
    const NameOrder::Name name = tree_.NameOf(entry);
    if (!IsFile(entry)) return tree_.nodes[~entry].plain ? AppendPlain(name) : AppendOther(name);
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

  TreeEntries& tree_;
  const NameOrder& names_;
  const std::array<char16_t, 0x80>& weights_;
  const bool checkPlainAtOnce_;
  // One folder's entries while they are sorted, and one name's simple weights.
  std::string bytes_;
  std::u16string simpleWeights_;
  std::vector<Weighed> weighed_;
  std::vector<Keyed> keyed_;
};

// The folder that piece of pieces begins with: each piece holds about as many entries as the
// others.
std::size_t FirstFolderOf(const TreeEntries& tree, std::int32_t piece, std::int32_t pieces) {
  if (piece == pieces) return tree.nodes.size();
  const std::int64_t entry = static_cast<std::int64_t>(tree.entries.size()) * piece / pieces;
  return static_cast<std::size_t>(
      std::lower_bound(tree.starts.begin(), tree.starts.end() - 1, entry) - tree.starts.begin());
}

// Sorts every folder, on several threads where there are entries enough, each thread with an
// instance of the locale of its own. The files whose names cannot stand in the tree go to
// others.
void SortFolders(TreeEntries& tree, int threads, std::vector<std::int32_t>& others) {
  const int crew = CrewSize(threads, static_cast<std::int64_t>(tree.entries.size()));
  const std::int32_t pieces = crew == 1 ? 1 : crew * kPiecesPerThread;
  std::vector<std::optional<FolderSorter>> sorters(static_cast<std::size_t>(crew));
  WorkCrew(pieces, crew - 1, [&](std::int32_t piece, int worker) {
    std::optional<FolderSorter>& sorter = sorters[static_cast<std::size_t>(worker)];
    if (!sorter) sorter.emplace(tree, *LocaleOfWorker(tree.catalogue.Locale(), worker).TreeOrder());
    const std::size_t end = FirstFolderOf(tree, piece + 1, pieces);
    for (std::size_t j = FirstFolderOf(tree, piece, pieces); j < end; ++j) sorter->Sort(j);
  }).Finish();
  for (const std::optional<FolderSorter>& sorter : sorters) {
    if (sorter) others.insert(others.end(), sorter->Others.begin(), sorter->Others.end());
  }
}

}  // namespace

FolderTreeResolver::FolderTreeResolver(const DriveCatalogue& catalogue)
    : catalogue_(catalogue), tree_(*catalogue.Locale().TreeOrder()) {}

void FolderTreeResolver::TakeAdded() {
  // The catalogue numbers its folders as their files come, one after another.
  for (; taken_ <= catalogue_.LastIndex(); ++taken_) {
    const auto folder = static_cast<std::size_t>(catalogue_.FolderOf(taken_));
    if (folder == folderNodes_.size()) {
      folderNodes_.push_back(tree_.NodeOf(catalogue_.Folder(static_cast<std::int32_t>(folder))));
    }
  }
}

FolderTreeOrder FolderTreeResolver::Order(int threads) {
  TakeAdded();
  FolderTreeOrder order;
  TreeEntries entries{catalogue_, tree_.Nodes(), {}, {}, {}, {}};
  PlaceEntries(
      [this](std::int32_t k) {
        const std::int32_t node = folderNodes_[static_cast<std::size_t>(catalogue_.FolderOf(k))];
        const std::u16string_view own = catalogue_.Path(k).own;
        // A path without a separator lies in no folder at all.
        return node == kNoNode || FileName(own).size() < own.size() ? node : kRoot;
      },
      entries, order.Others);
  SortFolders(entries, threads, order.Others);
  std::sort(order.Others.begin(), order.Others.end());
  ReadTree(entries, order);
  return order;
}

}  // namespace quillmere
