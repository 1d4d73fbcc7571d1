// Linux: each file or folder that could not be read is named on standard error with the
// system's reason, and with --format=json in an object of its own, besides the status lines
// that may go unseen. Read permission is taken away from an unprivileged user, as root reads
// everything.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "JsonOutput.h"
#include "RunnerFixture.h"
#include "output/ErrorReport.h"
#include "platform/Utf.h"
#include "support/ChildProcess.h"
#include "support/Twins.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using UnreadableTest = test::RunnerFixture;

TEST_F(UnreadableTest, EachFolderThatCouldNotBeReadIsNamedWithTheSystemsReason) {
  const fs::path locked = first.Write("locked/inside.txt", "a").parent_path();
  second.Write("locked/inside.txt", "a");
  fs::permissions(work.Path(), fs::perms::all);
  fs::permissions(locked, fs::perms{0});
  const std::string reason = platform::ToUtf8(FormatApiError(EACCES));
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [&] {
    EXPECT_EQ(Run({u"--no-log", first.Text(), second.Text()}), 2);
    // A folder is named as the status lines name it, with the separator that ends it.
    EXPECT_NE(err.find("quillmere-compare: A:/locked/: " + reason + "\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("some files or folders could not be read"), std::string::npos) << err;

    EXPECT_EQ(Run({u"--no-log", u"--format=json", first.Text(), second.Text()}), 2);
    bool named = false;
    for (const nlohmann::json& line : test::JsonLinesOf(out)) {
      if (line["kind"] != "unreadable") continue;
      EXPECT_EQ(
          line,
          nlohmann::json(
              {{"kind", "unreadable"}, {"side", "A"}, {"path", "/locked/"}, {"error", reason}}));
      named = true;
    }
    EXPECT_TRUE(named) << out;
  });
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

// A file whose bytes cannot be read, where they are compared, is named as the walk names what
// it cannot read, and is never identical: it is different, and in nothing that was read.
TEST_F(UnreadableTest, AFileWhoseBytesCannotBeReadIsNamedAndNeverIdentical) {
  test::MakeTwins(first.Path() / "secret", second.Path() / "secret", "s");
  fs::permissions(work.Path(), fs::perms::all);
  fs::permissions(first.Path() / "secret", fs::perms{0});
  const std::string reason = platform::ToUtf8(FormatApiError(EACCES));
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [&] {
    for (const std::u16string option : {u"--content", u"--verify"}) {
      SCOPED_TRACE(platform::ToUtf8(option));
      EXPECT_EQ(Run({option, u"--no-log", first.Text(), second.Text()}), 2);
      EXPECT_NE(err.find("quillmere-compare: A:/secret: " + reason + "\n"), std::string::npos)
          << err;
      EXPECT_NE(out.find("with different content on drive B = 1\n"), std::string::npos) << out;
      // Unread, its attributes agree all the same.
      if (option == u"--verify") {
        EXPECT_NE(err.find("0 of 1 files whose attributes agree"), std::string::npos) << err;
      }

      EXPECT_EQ(Run({option, u"--no-log", u"--format=json", first.Text(), second.Text()}), 2);
      std::vector<nlohmann::json> lines = test::JsonLinesOf(out);
      ASSERT_EQ(lines.size(), 4u) << out;
      EXPECT_EQ(
          lines[1],
          nlohmann::json(
              {{"kind", "unreadable"}, {"side", "A"}, {"path", "/secret"}, {"error", reason}}));
      EXPECT_EQ(lines[2]["kind"], "different");
      EXPECT_EQ(lines[2]["differs"], nlohmann::json::array());
    }
  });
  fs::permissions(first.Path() / "secret", fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

// A drive whose root cannot be listed is no drive without files: the pair ends as for a drive
// that went away, named on standard error and in the JSON, the log closed as the window closes
// it, and no file of the other drive is said to be on it alone.
TEST_F(UnreadableTest, ARootThatCannotBeListedEndsThePairAsADriveGone) {
  second.Write("here.txt", "b");
  fs::permissions(work.Path(), fs::perms::all);
  fs::permissions(first.Path(), fs::perms::owner_exec);
  const std::string reason = platform::ToUtf8(FormatApiError(EACCES));
  const fs::path log = work.Path() / "run.log";
  const auto outcome = test::InChildProcess(test::BecomeUnprivileged, [&] {
    EXPECT_EQ(Run({u"--log", log.u16string(), first.Text(), second.Text()}), 2);
    EXPECT_NE(err.find("quillmere-compare: A:/: " + reason + "\n"), std::string::npos) << err;
    EXPECT_NE(err.find("quillmere-compare: A: Could not access media.\n"), std::string::npos)
        << err;
    EXPECT_NE(out.find("A: Could not access media.\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Files processed on drive"), std::string::npos) << out;
    EXPECT_EQ(ReportText().find(u"(Not on A)"), std::u16string::npos);
    const test::Utf16File logFile = test::ReadUtf16File(log);
    ASSERT_FALSE(logFile.lines.empty());
    EXPECT_NE(logFile.lines.back().find(u": Finished("), std::u16string::npos);

    EXPECT_EQ(Run({u"--no-log", u"--format=json", first.Text(), second.Text()}), 2);
    std::vector<std::string> kinds;
    for (const nlohmann::json& line : test::JsonLinesOf(out)) kinds.push_back(line["kind"]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"comparison", "unreadable", "drive-gone"})) << out;
    EXPECT_NE(
        out.find(R"({"kind":"drive-gone","side":"A","message":"A: Could not access media."})"),
        std::string::npos)
        << out;
  });
  fs::permissions(first.Path(), fs::perms::owner_all);
  ASSERT_TRUE(outcome.has_value()) << "cannot become an unprivileged user";
  EXPECT_TRUE(*outcome);
}

}  // namespace
}  // namespace quillmere
