// Linux: quillmere-compare under a locale whose modifier it understands only in part says
// once, before the run, what it left out, and compares under the rest.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "platform/Utf.h"
#include "support/TempFolder.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

constexpr char kEnv[] = "/usr/bin/env";

TEST(LocaleNoteProcessTest, AModifierNotUnderstoodIsSaidOnceAndTheRestIsTaken) {
  const test::ProgramCopy program;
  test::TempFolder work;
  work.Write("a/ab.txt", "a");
  work.Write("a/a-c.txt", "a");
  work.MakeFolder("b");
  const int folder = ::open(work.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_NE(folder, -1);
  const std::string locale = "en_US.UTF-8@colAlternate=shifted;colFoo=bar";
  const test::ChildOutcome outcome = test::RunChild(
      kEnv,
      {{"LC_ALL=" + locale, program.Path().string(), "a", "b"}, folder, test::OutputTo::Pipe, {}});
  ::close(folder);

  EXPECT_EQ(outcome.status, 1) << outcome.err;
  EXPECT_EQ(outcome.err, "quillmere-compare: LC_ALL=" + locale +
                             ": the locale's \"colFoo=bar\" is not understood; "
                             "en_US@colalternate=shifted is used instead\n");
  EXPECT_NE(outcome.out.find("Files on drive A not on drive B = 2\n"), std::string::npos)
      << outcome.out;
  // Shifted, the hyphen weighs nothing: "a-c" follows "ab".
  const std::u16string report =
      test::Utf16Text(test::ReadBytes(work.Path() / "Attributes-A-B.txt"));
  EXPECT_NE(report.find(u"(Not on B) A:/ab.txt\r\n(Not on B) A:/a-c.txt\r\n"), std::u16string::npos)
      << platform::ToUtf8(report);
}

}  // namespace
}  // namespace quillmere
