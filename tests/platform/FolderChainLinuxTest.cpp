// Linux only: a walk's folders opened by name below the folder above them: never into another
// mount, never through a symbolic link, and opened again from a folder held higher up once
// the chain has let them go.
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "MappedDriveTest.h"
#include "support/ChildProcess.h"
#include "support/OtherMounts.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

// Far more levels than the few folders a chain holds open.
constexpr int kDeep = 40;

// The folder "d/d/.../d", levels deep ("" for none).
std::u16string Down(int levels) {
  std::u16string path;
  for (int level = 0; level < levels; ++level) path += level == 0 ? u"d" : u"/d";
  return path;
}

class FolderChainLinuxTest : public MappedDriveTest {
 protected:
  // Opens folder (as for FolderFor, not the root) along its names from wherever chain stands.
  static SearchResult OpenAlong(FolderChain& chain, std::u16string_view folder,
                                FindRecord& record) {
    std::vector<std::u16string_view> names;
    for (std::size_t begin = 0; begin <= folder.size();) {
      const std::size_t end = std::min(folder.find(u'/', begin), folder.size());
      names.push_back(folder.substr(begin, end - begin));
      begin = end + 1;
    }
    return chain.OpenAlong(FolderFor(u""), names, FolderFor(folder), record);
  }
  static std::vector<std::u16string> NamesAlong(FolderChain& chain, std::u16string_view folder) {
    FindRecord record;
    return SortedNames(ListToItsEnd(OpenAlong(chain, folder, record), record,
                                    [&chain](FindRecord& next) { return chain.Next(next); }));
  }

  // Lists every folder from the root down to Down(kDeep) in chain, one level at a time.
  static void WalkDown(FolderChain& chain) {
    for (int level = 0; level <= kDeep; ++level) {
      SCOPED_TRACE(level);
      ListInChain(chain, Down(level));
    }
  }
};

TEST_F(FolderChainLinuxTest, SubfolderWhereAnotherMountBeginsListsNothing) {
  const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [this] {
    ASSERT_TRUE(test::MakeTreeWithOtherMounts(temp_.Path())) << std::strerror(errno);
    FolderChain chain;
    // The listing names them all; opening them tells where another mount begins.
    EXPECT_EQ(SortedNames(ListInChain(chain, u"")),
              (std::vector<std::u16string>{u"bound", u"plain", u"tmpfs"}));
    struct Row {
      std::u16string_view folder;
      std::vector<std::u16string> names;
    };
    const Row rows[] = {{u"tmpfs", {}}, {u"bound", {}}, {u"plain", {u"file.txt"}}};
    for (const Row& row : rows) {
      SCOPED_TRACE(fs::path(row.folder).string());
      EXPECT_EQ(SortedNames(ListInChain(chain, row.folder)), row.names);
    }
  });
  if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
  EXPECT_TRUE(*outcome);
}

TEST_F(FolderChainLinuxTest, FolderReplacedByALinkAfterItWasListedIsNotFollowed) {
  temp_.Write("sub/inner.txt", "");
  temp_.Write("target/secret.txt", "");
  FolderChain chain;
  ListInChain(chain, u"");
  fs::remove_all(temp_.Path() / "sub");
  fs::create_directory_symlink("target", temp_.Path() / "sub");
  FindRecord record;
  EXPECT_EQ(OpenInChain(chain, u"sub", record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), ENOTDIR);
}

TEST_F(FolderChainLinuxTest, FolderLetGoIsOpenedAgainWhenTheWalkComesBackToIt) {
  const int sideLevels[] = {1, kDeep / 2, kDeep - 1};
  for (const int level : sideLevels) temp_.Write(fs::path(Down(level)) / "e" / "x.txt", "");
  temp_.MakeFolder(fs::path(Down(kDeep)));
  FolderChain chain;
  for (const int level : sideLevels) {
    SCOPED_TRACE(level);
    WalkDown(chain);
    EXPECT_EQ(SortedNames(ListInChain(chain, Down(level) + u"/e")),
              std::vector<std::u16string>{u"x.txt"});
  }
}

TEST_F(FolderChainLinuxTest, FolderLetGoAndReplacedByALinkIsNotFollowedWhenOpenedAgain) {
  temp_.Write(fs::path(Down(1)) / "e" / "x.txt", "");
  temp_.MakeFolder(fs::path(Down(kDeep)));
  temp_.Write("target/e/secret.txt", "");
  FolderChain chain;
  WalkDown(chain);
  // The top folder moves away and a link takes its place, while the chain holds only the
  // deepest folders open.
  fs::rename(temp_.Path() / "d", temp_.Path() / "moved");
  fs::create_directory_symlink("target", temp_.Path() / "d");
  FindRecord record;
  EXPECT_EQ(OpenInChain(chain, Down(1) + u"/e", record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), ENOTDIR);
}

// A thread that takes a folder left by another opens it along its names: from nothing, from
// deep in another branch, from a folder beside it, and again from below it.
TEST_F(FolderChainLinuxTest, FolderAnywhereIsOpenedAlongItsNamesFromWhereverTheChainStands) {
  const int sideLevels[] = {kDeep - 1, 1, kDeep / 2, kDeep / 2, 2};
  for (const int level : sideLevels) temp_.Write(fs::path(Down(level)) / "e" / "x.txt", "");
  temp_.MakeFolder(fs::path(Down(kDeep)));
  FolderChain chain;
  for (const int level : sideLevels) {
    SCOPED_TRACE(level);
    EXPECT_EQ(NamesAlong(chain, Down(level) + u"/e"), std::vector<std::u16string>{u"x.txt"});
    EXPECT_EQ(NamesAlong(chain, Down(level)), (std::vector<std::u16string>{u"d", u"e"}));
  }
  WalkDown(chain);
  EXPECT_EQ(NamesAlong(chain, Down(kDeep / 2) + u"/e"), std::vector<std::u16string>{u"x.txt"});
}

TEST_F(FolderChainLinuxTest, FolderOpenedAlongItsNamesIsNeitherAnotherMountNorALink) {
  const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [this] {
    ASSERT_TRUE(test::MakeTreeWithOtherMounts(temp_.Path())) << std::strerror(errno);
    FolderChain chain;
    EXPECT_EQ(NamesAlong(chain, u"tmpfs"), std::vector<std::u16string>{});
    EXPECT_EQ(NamesAlong(chain, u"plain"), std::vector<std::u16string>{u"file.txt"});
  });
  if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
  EXPECT_TRUE(*outcome);

  temp_.Write("sub/inner/x.txt", "");
  temp_.Write("target/inner/secret.txt", "");
  FolderChain chain;
  EXPECT_EQ(NamesAlong(chain, u"sub/inner"), std::vector<std::u16string>{u"x.txt"});
  fs::remove_all(temp_.Path() / "sub");
  fs::create_directory_symlink("target", temp_.Path() / "sub");
  FindRecord record;
  FolderChain fresh;
  EXPECT_EQ(OpenAlong(fresh, u"sub/inner", record), SearchResult::Failed);
  EXPECT_EQ(SavedError(), ENOTDIR);
}

}  // namespace
}  // namespace quillmere::platform
