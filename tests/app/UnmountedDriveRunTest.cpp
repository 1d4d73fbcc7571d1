// "Compare Drives" with drive P on a file system of its own that is unmounted before the run
// or before its row's turn: its empty folder is left, but the letter no longer leads to P.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "WindowFixture.h"
#include "support/ChildProcess.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

class UnmountedDriveRun : public test::WindowFixture {
 protected:
  // Runs check in a child where P is a memory file system of its own. The drives are mapped
  // anew there, before the window starts, as the drive list would find them: every mount of
  // a namespace of its own is another mount.
  void WithPMounted(const std::function<void()>& check) {
    const auto outcome = test::InChildProcess(test::EnterOwnMountNamespace, [&] {
      ASSERT_EQ(::mount("drive-p", point_.c_str(), "tmpfs", 0, ""), 0) << std::strerror(errno);
      for (const auto& [letter, folder] :
           {std::pair{u'P', &p}, std::pair{u'Q', &q}, std::pair{u'R', &r}}) {
        drives.Map(letter, folder->Text());
      }
      p.Write("p.txt", "p");
      Start();
      check();
    });
    if (!outcome) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_TRUE(*outcome);
  }

  void UnmountP() { ASSERT_EQ(::umount(point_.c_str()), 0) << std::strerror(errno); }

  std::vector<std::u16string> Prompts() const {
    std::vector<std::u16string> prompts;
    for (const auto& message : messages) prompts.push_back(message.Prompt);
    return prompts;
  }

 private:
  std::string point_ = p.Path();
};

TEST_F(UnmountedDriveRun, DriveUnmountedBeforeTheRunKeepsItFromStarting) {
  WithPMounted([this] {
    ChoosePair(0, u'P', u'Q');
    UnmountP();
    Click(toolkit.Controls().btnRunMe);
    EXPECT_EQ(Prompts(), std::vector<std::u16string>{u"P: Could not access media."});
    EXPECT_TRUE(StatusLines().empty());
    EXPECT_FALSE(fs::exists(work.Path() / "Attributes-P-Q.txt"));
    EXPECT_EQ(Row(0).chkCompare->Caption(), u"Compare");
  });
}

TEST_F(UnmountedDriveRun, DriveUnmountedBeforeItsTurnIsSkippedAndTheRunGoesOn) {
  WithPMounted([this] {
    ChoosePair(0, u'Q', u'R');
    ChoosePair(1, u'P', u'R');
    q.Write("q.txt", "q");  // for row 0's walk to yield
    bool unmounted = false;
    toolkit.OnDoEvents = [&] {
      if (unmounted || Row(0).chkCompare->Caption() != u"Processing") return;
      unmounted = true;
      UnmountP();
    };
    Click(toolkit.Controls().btnRunMe);
    EXPECT_TRUE(unmounted);
    EXPECT_EQ(Prompts(), std::vector<std::u16string>{u"P: Could not access media."});
    EXPECT_TRUE(fs::exists(work.Path() / "Attributes-Q-R.txt"));
    EXPECT_FALSE(fs::exists(work.Path() / "Attributes-P-R.txt"));
    ASSERT_FALSE(StatusLines().empty());
    EXPECT_EQ(test::WithoutTimestamp(StatusLines().back()).rfind(u": Finished(", 0), 0u);
    EXPECT_EQ(Row(1).chkCompare->Caption(), u"Compare");
  });
}

}  // namespace
}  // namespace quillmere
