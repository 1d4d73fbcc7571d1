// libFuzzer: the input's paths make a tree, added to a catalogue under the input's locale as a
// walk adds it; SortCatalogue must order it as the slow path does, and the search must find
// every path at the first position of the paths that are its same name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzReport.h"
#include "TextsInput.h"
#include "catalogue/DriveCatalogue.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Path.h"
#include "sort/BinarySearchStringText.h"
#include "support/SlowOrder.h"

namespace quillmere::fuzz {
namespace {

// Enough paths for trees several folders deep, few enough that each input is quick.
constexpr std::size_t kMostPaths = 32;

// A folder of the input's tree: its files in the order of the lines that name them, its
// subfolders in the order of the lines that first name them.
struct Folder {
  std::vector<std::u16string> files;
  std::vector<std::pair<std::u16string, std::unique_ptr<Folder>>> subfolders;

  Folder& Subfolder(std::u16string_view name) {
    for (auto& [subfolderName, subfolder] : subfolders) {
      if (subfolderName == name) return *subfolder;
    }
    subfolders.emplace_back(name, std::make_unique<Folder>());
    return *subfolders.back().second;
  }
};

// Adds path to the tree below root: its last name is a file's, the others are folders'. A walk
// finds no empty names: separators side by side count as one.
void AddPath(Folder& root, std::u16string_view path) {
  std::vector<std::u16string_view> names;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(platform::kPathSeparator, start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  if (names.empty()) return;
  Folder* folder = &root;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) folder = &folder->Subfolder(names[i]);
  folder->files.emplace_back(names.back());
}

// Adds folder's files, then each subfolder's tree, as the walk does; path is the folder's
// RelativePath, ending in the separator.
void AddFolder(DriveCatalogue& catalogue, const std::u16string& path, const Folder& folder) {
  for (const std::u16string& file : folder.files) catalogue.AddFile(AttributeKey{}, path, file);
  for (const auto& [name, subfolder] : folder.subfolders) {
    AddFolder(catalogue, path + name + platform::kPathSeparator, *subfolder);
  }
}

std::string PathAt(const DriveCatalogue& catalogue, std::int32_t pos) {
  return Describe(catalogue.RelativePath(catalogue.Order[static_cast<std::size_t>(pos)]));
}

void CheckOrder(const TextsInput& input, const DriveCatalogue& catalogue) {
  const std::vector<std::int32_t> expected = test::SlowCatalogueOrder(catalogue);
  for (std::size_t pos = 0; pos < expected.size(); ++pos) {
    if (catalogue.Order[pos] != expected[pos]) {
      Fail(input, "At " + std::to_string(pos) + " SortCatalogue puts " +
                      PathAt(catalogue, static_cast<std::int32_t>(pos)) + " where " +
                      Describe(catalogue.RelativePath(expected[pos])) + " belongs.");
    }
  }
}

void CheckSearch(const TextsInput& input, const DriveCatalogue& catalogue) {
  const SortablePaths paths(catalogue);
  const std::vector<std::int32_t>& order = catalogue.Order;
  std::int32_t groupStart = 0;
  for (std::int32_t pos = 0; pos <= catalogue.LastIndex(); ++pos) {
    const CataloguePath path = paths[order[static_cast<std::size_t>(pos)]];
    if (pos > 0 &&
        !platform::SameName(paths[order[static_cast<std::size_t>(pos - 1)]].Text(), path.Text())) {
      groupStart = pos;
    }
    const std::int32_t found =
        modBinarySearchStringText::LowerBoundFrom(paths, order, path, 0, catalogue.LastIndex());
    if (found != groupStart) {
      Fail(input, "The search for " + PathAt(catalogue, pos) + " finds " + std::to_string(found) +
                      ", its name begins at " + std::to_string(groupStart) + ".");
    }
  }
}

}  // namespace
}  // namespace quillmere::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere;
  const fuzz::TextsInput input = fuzz::ReadTextsInput(data, size, fuzz::kMostPaths);
  fuzz::Folder root;
  for (const std::u16string& path : input.texts) fuzz::AddPath(root, path);
  DriveCatalogue catalogue(*input.locale);
  fuzz::AddFolder(catalogue, std::u16string(1, platform::kPathSeparator), root);
  PrepareIndex(catalogue);
  SortCatalogue(catalogue, 1);
  fuzz::CheckOrder(input, catalogue);
  fuzz::CheckSearch(input, catalogue);
  return 0;
}
