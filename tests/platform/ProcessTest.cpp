// Facts about the running test program: its folder and its log's, the start-up version check,
// its output.
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

TEST(ProcessTest, ExecutableFolderHoldsThisTestProgram) {
  const fs::path folder(ExecutableFolder());
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  // The program file has the .exe ending on Windows and none elsewhere, so either name will do.
  EXPECT_TRUE(fs::exists(folder / "platform_text_tests") ||
              fs::exists(folder / "platform_text_tests.exe"))
      << folder;
  // Code that appends a separator and a name to this folder relies on there being none at the end.
  EXPECT_NE(folder.u16string().back(), fs::path::preferred_separator);
}

TEST(ProcessTest, ProgramRunFromItsBuildKeepsItsLogBesideItself) {
  EXPECT_EQ(LogFolder(ExecutableFolder()), ExecutableFolder());
}

TEST(ProcessTest, OperatingSystemIsSupported) {
  EXPECT_TRUE(OperatingSystemSupported());
}

TEST(ProcessTest, PrintedLinesArriveAsUtf8WithALineFeed) {
  testing::internal::CaptureStdout();
  // The second character is a surrogate pair in UTF-16 and must come out as one four-byte
  // sequence, not as two halves encoded apart.
  PrintLine(u"Caf\u00E9 \U0001F600");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Caf\xC3\xA9 \xF0\x9F\x98\x80\n");

  testing::internal::CaptureStderr();
  // Empty text still makes a line: the line feed alone.
  PrintErrorLine(u"");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n");
}

}  // namespace
}  // namespace quillmere::platform
