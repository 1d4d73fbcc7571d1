// Trees thousands of levels deep: longer than any path the OS accepts in one piece.
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "CatalogueFixture.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using Paths = std::set<std::u16string, std::less<>>;

// A chain of depth folders called name ("d/d/...") below parent with "bottom.txt" at its end
// and, where it branches, at every level besides the next one a folder "e<level>" holding
// "x.txt" (a name of its own at each level, so that some levels list it before the chain and
// some after). Built and removed one level at a time through descriptors, since its full path
// is too long for any single call.
class DeepTree {
 public:
  DeepTree(const fs::path& parent, int depth, std::string name, bool branching)
      : depth_(depth), name_(std::move(name)), branching_(branching) {
    bottom_ = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth_ && bottom_ != -1; ++level) {
      if (branching_) {
        ::mkdirat(bottom_, SideName(level).c_str(), 0700);
        const int side =
            ::openat(bottom_, SideName(level).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        CreateFile(side, "x.txt");
        ::close(side);
      }
      ::mkdirat(bottom_, name_.c_str(), 0700);
      Replace(::openat(bottom_, name_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    CreateFile(bottom_, "bottom.txt");
  }
  ~DeepTree() {
    ::unlinkat(bottom_, "bottom.txt", 0);
    for (int level = depth_ - 1; level >= 0 && bottom_ != -1; --level) {
      Replace(::openat(bottom_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      ::unlinkat(bottom_, name_.c_str(), AT_REMOVEDIR);
      if (branching_) {
        const int side =
            ::openat(bottom_, SideName(level).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::unlinkat(side, "x.txt", 0);
        ::close(side);
        ::unlinkat(bottom_, SideName(level).c_str(), AT_REMOVEDIR);
      }
    }
    ::close(bottom_);
  }
  DeepTree(const DeepTree&) = delete;
  DeepTree& operator=(const DeepTree&) = delete;

  static std::string SideName(int level) { return std::string("e").append(std::to_string(level)); }

  // Every file's RelativePath, as the walk must give it.
  Paths Files() const {
    Paths files;
    const std::u16string step = u"/" + fs::path(name_).u16string();
    std::u16string folder;
    for (int level = 0; level < depth_; ++level) {
      if (branching_)
        files.insert(folder + u"/" + fs::path(SideName(level)).u16string() + u"/x.txt");
      folder += step;
    }
    files.insert(folder + u"/bottom.txt");
    return files;
  }

 private:
  static void CreateFile(int folder, const char* name) {
    ::close(::openat(folder, name, O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  }
  void Replace(int fd) {
    ::close(bottom_);
    bottom_ = fd;
  }

  int depth_;
  std::string name_;
  bool branching_;
  int bottom_ = -1;
};

using DeepTreeTest = test::CatalogueFixture;

TEST_F(DeepTreeTest, EveryLevelIsWalkedWithoutFailure) {
  const DeepTree tree(drive.Path(), 3000, "d", false);
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  EXPECT_EQ(catalogue.RelativePath(0), *tree.Files().begin());
  EXPECT_TRUE(bench.StatusLines().empty());
}

TEST_F(DeepTreeTest, EveryFileOfABranchingTreeIsFoundAtItsPath) {
  const DeepTree tree(drive.Path(), 2000, "deep", true);
  ASSERT_TRUE(Walk());
  EXPECT_TRUE(bench.StatusLines().empty());
  std::set<std::u16string> found;
  for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) found.insert(catalogue.RelativePath(k));
  EXPECT_EQ(found.size(), static_cast<std::size_t>(catalogue.LastIndex() + 1));
  const Paths expected = tree.Files();
  EXPECT_EQ(found.size(), expected.size());
  std::size_t longest = 0;
  for (const std::u16string& path : found) {
    EXPECT_EQ(expected.count(path), 1u);
    longest = std::max(longest, path.size());
  }
  EXPECT_GT(longest, std::size_t{2 * PATH_MAX});
}

}  // namespace
}  // namespace quillmere
