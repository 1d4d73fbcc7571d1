// A tree thousands of levels deep: longer than any path the OS accepts in one piece.
#include <fcntl.h>
#include <unistd.h>

#include "CatalogueFixture.h"
#include "support/CurrentFolderScope.h"

namespace quillmere {
namespace {

constexpr int kDepth = 3000;

// Builds and removes the chain one level at a time from inside it, since its full path is
// too long for any single call.
class DeepTreeTest : public test::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    const test::CurrentFolderScope inDrive(drive.Path());
    for (int level = 0; level < kDepth; ++level) {
      ASSERT_EQ(::mkdir("d", 0755), 0);
      ASSERT_EQ(::chdir("d"), 0);
    }
    ASSERT_EQ(::close(::creat("bottom.txt", 0644)), 0);
  }
  void TearDown() override {
    {
      const test::CurrentFolderScope inDrive(drive.Path());
      int level = 0;
      while (::chdir("d") == 0) ++level;
      ::unlink("bottom.txt");
      for (; level > 0; --level) {
        ASSERT_EQ(::chdir(".."), 0);
        ::rmdir("d");
      }
    }
    CatalogueFixture::TearDown();
  }
};

TEST_F(DeepTreeTest, EveryLevelIsWalkedWithoutFailure) {
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  std::u16string expected;
  for (int level = 0; level < kDepth; ++level) expected += u"/d";
  EXPECT_EQ(catalogue.RelativePath(0), expected + u"/bottom.txt");
  EXPECT_TRUE(bench.StatusLines().empty());
}

}  // namespace
}  // namespace quillmere
