// The toolkit's own answers: the title, the program's folder, and the single-instance check.
#include <string>

#include "WindowTest.h"
#include "platform/Process.h"
#include "platform/win32/window/SingleInstance.h"
#include "platform/win32/window/WideText.h"

namespace quillmere::platform {
namespace {

class ToolkitTest : public WindowTest {};

TEST_F(ToolkitTest, TitleIsTheWindowsCaption) {
  Toolkit().SetTitle(u"Orwend's Quillmere");
  EXPECT_EQ(u"Orwend's Quillmere", WindowText(Window()));
}

TEST_F(ToolkitTest, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_EQ(ExecutableFolder(), Toolkit().ProgramFolder());
  EXPECT_NE(u'\\', Toolkit().ProgramFolder().back());
}

// A name of this test run's own, so that no running copy of the program answers.
std::wstring TestMutexName() {
  return L"Local\\QuillmereSingleInstanceTest" + std::to_wstring(::GetCurrentProcessId());
}

TEST(SingleInstanceTest, SecondCopyFindsTheFirstUntilTheFirstEnds) {
  {
    SingleInstance first(TestMutexName());
    EXPECT_FALSE(first.OtherCopyRunning());
    EXPECT_FALSE(first.OtherCopyRunning()) << "the answer is kept";
    SingleInstance second(TestMutexName());
    EXPECT_TRUE(second.OtherCopyRunning());
  }
  SingleInstance afterwards(TestMutexName());
  EXPECT_FALSE(afterwards.OtherCopyRunning());
}

}  // namespace
}  // namespace quillmere::platform
