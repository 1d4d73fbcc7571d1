// The single-instance lock: the first holder wins until it lets go; the lock lives in the
// user's runtime folder, or in a private folder of the user's own when there is none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "QtTestSupport.h"
#include "platform/qt/InstanceLock.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using test::ScopedVariable;

TEST(InstanceLockTest, SecondCopyFindsTheLockHeldUntilTheFirstEnds) {
  test::TempFolder runtime;
  ScopedVariable variable("XDG_RUNTIME_DIR", runtime.Path().string());
  std::optional<InstanceLock> first;
  first.emplace();
  EXPECT_FALSE(first->HeldElsewhere());
  EXPECT_TRUE(fs::exists(runtime.Path() / "quillmere.lock"));
  EXPECT_TRUE(InstanceLock().HeldElsewhere());
  first.reset();
  EXPECT_FALSE(InstanceLock().HeldElsewhere());
}

TEST(InstanceLockTest, WithoutARuntimeFolderTheLockGoesToAPrivateCacheFolder) {
  test::TempFolder home;
  ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
  ScopedVariable variable("HOME", home.Path().string());
  const fs::path folder = home.Path() / ".cache" / "quillmere";
  EXPECT_EQ(InstanceLockFolder(), folder.string());
  InstanceLock lock;
  EXPECT_FALSE(lock.HeldElsewhere());
  EXPECT_TRUE(fs::exists(folder / "quillmere.lock"));
  struct stat status {};
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(InstanceLockTest, LockThatCannotBeMadeIsHeldByNobody) {
  test::TempFolder runtime;
  ScopedVariable variable("XDG_RUNTIME_DIR", (runtime.Path() / "missing").string());
  EXPECT_FALSE(InstanceLock().HeldElsewhere());
}

}  // namespace
}  // namespace quillmere::platform
