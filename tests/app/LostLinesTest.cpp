// Lines that cannot be written are not lost in silence: /dev/full stands for a full disk.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

#include "WindowFixture.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

class LostLines : public test::WindowFixture {
 protected:
  void ChooseTwoPairs() {
    ChoosePair(0, u'P', u'Q');
    ChoosePair(1, u'Q', u'R');
  }
  std::vector<std::u16string> Prompts() const {
    std::vector<std::u16string> prompts;
    for (const auto& message : messages) {
      EXPECT_EQ(message.Title, u"Orwend's Quillmere");
      prompts.push_back(message.Prompt);
    }
    return prompts;
  }
};

TEST_F(LostLines, FullDiskUnderTheReportIsNamedAndTheRunGoesOn) {
  // A device of its own, as the report is never written through a link.
  const auto report = work.Path() / "Attributes-P-Q.txt";
  ASSERT_EQ(::mknod(report.c_str(), S_IFCHR | 0600, ::makedev(1, 7)), 0);
  Start();
  ChooseTwoPairs();
  Click(toolkit.Controls().btnRunMe);
  EXPECT_EQ(
      Prompts(),
      (std::vector<std::u16string>{u"Could not write completely to \r\n\r\nAttributes-P-Q.txt"}));
  EXPECT_NE(Report("Attributes-Q-R.txt").size(), 0u);
}

TEST_F(LostLines, FullDiskUnderTheLogIsNamedOncePerPair) {
  fs::create_symlink("/dev/full", program.Path() / "QuillmereLog.txt");
  Start();
  ChooseTwoPairs();
  Click(toolkit.Controls().btnRunMe);
  const std::u16string lost =
      u"Could not write completely to \r\n\r\n" + (program.Path() / "QuillmereLog.txt").u16string();
  // Each pair, then the run's closing line.
  EXPECT_EQ(Prompts(), (std::vector<std::u16string>{lost, lost, lost}));
  EXPECT_NE(Report("Attributes-P-Q.txt").size(), 0u);
}

}  // namespace
}  // namespace quillmere
