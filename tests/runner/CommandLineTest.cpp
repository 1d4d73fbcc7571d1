// The command line of quillmere-compare: --help, --version, "--", and what is refused (options
// and their values), with usage on standard error and exit code 2.
#include <filesystem>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "platform/Utf.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using CommandLineTest = test::RunnerFixture;

// Follows the line that names the problem whenever the options or the number of folders are wrong.
// A folder that cannot be opened is refused without it.
constexpr char kUsage[] =
    "Usage: quillmere-compare [OPTION]... FIRST SECOND\n"
    "Try 'quillmere-compare --help' for more information.\n";

TEST_F(CommandLineTest, HelpAndVersionPrintOnStandardOutputAndExitZero) {
  const std::string version = std::string("quillmere-compare ") + QUILLMERE_VERSION + "\n";
  struct Row {
    std::vector<std::u16string> args;
    // Only the start is compared, since the help text goes on after it; for the version rows it is
    // the whole line, newline included.
    std::string printedStart;
  };
  // "--vers" passes for --version because no other option starts that way. In the last row
  // --version is met before --bogus, so the unknown option no longer matters and the exit code is
  // 0.
  const Row rows[] = {
      {{u"--help"},
       "Usage: quillmere-compare [OPTION]... FIRST SECOND\nOn Linux, copies never keep their "
       "creation times"},
      {{u"--version"}, version},
      {{u"--vers"}, version},
      // Options may follow the folders, and the first one decides.
      {{first.Text(), second.Text(), u"--version", u"--bogus"}, version},
  };
  for (const Row& row : rows) {
    // Needs at least one argument in each row, as back() on an empty vector is undefined.
    SCOPED_TRACE(platform::ToUtf8(row.args.back()));
    EXPECT_EQ(Run(row.args), 0);
    EXPECT_EQ(out.substr(0, row.printedStart.size()), row.printedStart);
    EXPECT_EQ(err, "");
    EXPECT_FALSE(fs::exists(ReportFile()));
  }
  // The loop left the version text of its last row in out, so the help is printed afresh.
  Run({u"--help"});
  EXPECT_NE(out.find("\n      --version                 output version information and exit\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nExit status is 0 if no differences were detected"), std::string::npos);
  // Every option, in the layout help2man reads: indented, its description after two spaces.
  for (const char* option :
       {"--ignore-creation-time  ", "--time-tolerance=SECONDS  ", "--ignore-dst-shift  ",
        "--exclude=PATTERN  ", "--report=FILE  ", "--log=FILE  ", "--no-log  ", "--format=FORMAT  ",
        "--quiet  ", "--help  "}) {
    EXPECT_NE(out.find(std::string("\n      ") + option), std::string::npos) << option;
  }
}

TEST_F(CommandLineTest, WrongOptionsAndFolderCountsPrintUsageAndExitTwo) {
  struct Row {
    std::vector<std::u16string> args;
    std::string problem;
  };
  const std::u16string a = first.Text();
  const std::u16string b = second.Text();
  // A shortened option must fit exactly one: "--ignore" starts two and is ambiguous, "--ignore-x"
  // starts none and is invalid. The tolerance of twenty nines is beyond 64 bits and must be
  // refused, not wrapped round. After "--" even "--help" counts as a folder, which makes three.
  const Row rows[] = {
      {{u"--bogus", a, b}, "invalid option: --bogus"},
      {{a, b, u"-x"}, "invalid option: -x"},
      {{u"--help=now"}, "invalid option: --help=now"},
      {{u"--bad\r\nline", a, b}, "invalid option: --bad<U+000D><U+000A>line"},
      {{u"--ignore", a, b},
       "ambiguous option: --ignore (--ignore-creation-time, --ignore-dst-shift)"},
      {{u"--no", a, b}, "ambiguous option: --no (--no-report, --no-log)"},
      {{u"--ignore-x", a, b}, "invalid option: --ignore-x"},
      {{u"--quiet=yes", a, b}, "invalid option: --quiet=yes"},
      {{a, b, u"--exclude"}, "option requires an argument: --exclude"},
      {{u"--exclude=", a, b}, "empty exclude pattern"},
      {{u"--time-tolerance=-1", a, b}, "invalid time tolerance: -1"},
      {{u"--time-tolerance=2s", a, b}, "invalid time tolerance: 2s"},
      {{u"--time-tolerance=", a, b}, "invalid time tolerance: "},
      {{u"--time-tolerance=99999999999999999999", a, b},
       "invalid time tolerance: 99999999999999999999"},
      {{u"--format=xml", a, b}, "invalid format: xml"},
      {{}, "expected two folders, got 0"},
      {{a}, "expected two folders, got 1"},
      {{a, b, work.Text()}, "expected two folders, got 3"},
      {{u"--", a, b, u"--help"}, "expected two folders, got 3"},
  };
  for (const Row& row : rows) {
    // The problem names the row here, because one row has no arguments at all.
    SCOPED_TRACE(row.problem);
    EXPECT_EQ(Run(row.args), 2);
    EXPECT_EQ(err, "quillmere-compare: " + row.problem + "\n" + kUsage);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(ReportFile()));
  }
}

TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  // Made in work and passed below by bare name, so the run finds them only while work is the
  // current folder.
  fs::create_directory(work.Path() / "-x");
  fs::create_directory(work.Path() / "--help");
  EXPECT_EQ(Run({u"--", u"-x", u"--help"}), 0) << err;
  EXPECT_EQ(err, "");
  // Printing the help would exit with 0 too; the count, 0 for an empty folder, proves that a
  // comparison ran.
  EXPECT_NE(out.find("Files processed on drive A = 0\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace quillmere
