// Matching over small catalogues built here: probe side, both passes, the lines and counts.
#include "compare/MatchCatalogues.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "catalogue/SortCatalogue.h"
#include "output/TextOutput.h"
#include "platform/CaseFolding.h"
#include "support/CataloguePaths.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere {
namespace {

// One file of a test catalogue, reduced to what the tests vary. Key turns size and written into
// the attributes that are compared, so two rows count as identical only when both numbers agree.
struct FileRow {
  std::u16string path;
  std::uint64_t size;
  std::int64_t written;  // any number standing for a time
};

// The creation time is the same fixed value for each row and the file counts as read, so only size
// and written can make two rows differ. Tests that need another creation time or an unread file
// change the key and hand it to Catalogue.
AttributeKey Key(const FileRow& row) {
  return {row.size, {1, 0}, {row.written, 0}, false};
}

// A sorted catalogue of files; keys, where given, replace the rows' own.
DriveCatalogue Catalogue(const std::vector<FileRow>& files,
                         const std::vector<AttributeKey>& keys = {}) {
  DriveCatalogue catalogue;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Keys go to files by position before sorting, so keys[i] belongs to files[i] whatever order
    // the sort gives. A list of keys shorter than files leaves the remaining rows with their own.
    test::AddPath(catalogue, i < keys.size() ? keys[i] : Key(files[i]), files[i].path);
  }
  // The index is prepared once the last path is in, and sorted after that. The match merges two
  // sorted orders, so a catalogue must go through both steps before it is matched. The sort runs
  // on one thread here, whatever number the match is given.
  PrepareIndex(catalogue);
  SortCatalogue(catalogue, 1);
  return catalogue;
}

// Holds one report file, two catalogues and the counts. Match fills the catalogues and leaves them
// in place, so a test can look at MatchState afterwards. It does not clear counts: a test that
// matches more than once sets them to {} and opens a new report before each run.
class MatchCataloguesTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(platform::OpenMode::CreateAlways); }
  void Open(platform::OpenMode mode) {
    platform::OwnedFile report = platform::OpenForWriting(ReportPath().u16string(), mode);
    // A failed ASSERT leaves Open alone, not the test that called it, which goes on with the
    // report it had.
    ASSERT_TRUE(report.IsOpen());
    // Report reopens a file that already holds lines; without the seek the next lines would
    // overwrite them from the start. In a file just created it changes nothing.
    platform::SeekToEnd(report.Get());
    bench.output.SetReport(std::move(report));
  }
  std::filesystem::path ReportPath() const { return folder.Path() / "report.txt"; }

  // The report so far; it is closed to be read (no one shares it) and opened again after.
  std::string Report() {
    bench.output.CloseReport();
    const std::string bytes = test::ReadBytes(ReportPath());
    Open(platform::OpenMode::OpenAlways);
    return bytes;
  }

  // The report's lines after its header line.
  std::string Match(const std::vector<FileRow>& a, const std::vector<FileRow>& b) {
    catA = Catalogue(a);
    catB = Catalogue(b);
    // The text "header)." is passed in to end the header line, so the expected line below can be
    // written out whole. Drive names are passed without a colon; the lines add it, as in "B:\\a".
    EXPECT_TRUE(MatchCatalogues(catA, catB, u"A", u"B", u"header).", counts, bench.context));
    const std::string report = Report();
    const std::string header = test::Utf16LeLine(
        u"4 Mar 2006 09:05:07: Searching for "
        u"differences between header).");
    // The header is expected at the very first byte, so matching itself puts no byte order mark
    // into the report. Only what follows the header is returned, which lets the tests state body
    // lines alone.
    EXPECT_EQ(report.substr(0, header.size()), header);
    return report.substr(header.size());
  }

  static std::string Lines(std::initializer_list<std::u16string_view> lines) {
    std::string bytes;
    for (auto line : lines) bytes += test::Utf16LeLine(line);
    return bytes;
  }

  test::TempFolder folder;
  test::TestBench bench;
  DriveCatalogue catA, catB;
  MatchCounts counts;
};

TEST_F(MatchCataloguesTest, BothEmptyHaveNoDifferences) {
  EXPECT_EQ(Match({}, {}), Lines({u"\tNo differences were detected."}));
  EXPECT_TRUE(counts.NoDifferences);
}

TEST_F(MatchCataloguesTest, EmptyFirstDriveListsEveryFileOfTheSecond) {
  // The files are given as \b\two, \a and expected as \a, \b\two: lines follow the sorted order,
  // not the order in which files were added.
  EXPECT_EQ(Match({}, {{u"\\b\\two", 1, 1}, {u"\\a", 1, 1}}),
            Lines({u"(Not on A) B:\\a", u"(Not on A) B:\\b\\two"}));
  EXPECT_EQ(counts.OnlyOnBCount, 2);
  EXPECT_EQ(catB.MatchState, (std::vector<std::int32_t>{OnlyOnSecond, OnlyOnSecond}));
}

TEST_F(MatchCataloguesTest, EqualCountsProbeTheSecondDriveFirst) {
  // With two files on each drive, B is the probe side: its unmatched \b is written in the first
  // pass, and A's \a in the second. The pair \x is identical and writes no line.
  EXPECT_EQ(Match({{u"\\a", 1, 1}, {u"\\x", 1, 1}}, {{u"\\x", 1, 1}, {u"\\b", 1, 1}}),
            Lines({u"(Not on A) B:\\b", u"(Not on B) A:\\a"}));
  EXPECT_EQ(counts.OnlyOnACount, 1);
  EXPECT_EQ(counts.OnlyOnBCount, 1);
  EXPECT_EQ(counts.IdenticalCount, 1);
}

TEST_F(MatchCataloguesTest, SmallerFirstDriveIsProbed) {
  // One file against two makes A the probe side, so its line comes before B's, the reverse of the
  // case with equal counts.
  EXPECT_EQ(Match({{u"\\a", 1, 1}}, {{u"\\b", 1, 1}, {u"\\c", 1, 1}}),
            Lines({u"(Not on B) A:\\a", u"(Not on A) B:\\b", u"(Not on A) B:\\c"}));
}

TEST_F(MatchCataloguesTest, CaseOnlyDifferenceIsTheSameFileShownInProbeCase) {
  // One file on each side makes B the probe side, hence the capitals in the line. The sizes agree
  // at 10; the written times, 1 and 2, make the pair different.
  EXPECT_EQ(Match({{u"\\Docs\\Readme.txt", 10, 1}}, {{u"\\DOCS\\README.TXT", 10, 2}}),
            Lines({u"(Different) \\DOCS\\README.TXT"}));
  EXPECT_EQ(counts.DifferentCount, 1);
  EXPECT_EQ(catA.MatchState[0], Different);
  EXPECT_EQ(catB.MatchState[0], Different);
}

TEST_F(MatchCataloguesTest, OneSecondOfDifferenceIsDifferent) {
  // A real time packed by PackTime, not a row's arbitrary number, so that the test also shows the
  // packing keeps single seconds: 09:05:07 and 09:05:08 must give different keys.
  platform::SystemTime t{2006, 3, 6, 4, 9, 5, 7, 0};
  const KeyTime written = PackTime(t);
  t.Second = 8;
  const KeyTime later = PackTime(t);
  AttributeKey key = Key({u"\\f", 5, 0});
  key.Written = written;
  catA = Catalogue({{u"\\f", 5, 0}}, {key});
  key.Written = later;
  catB = Catalogue({{u"\\f", 5, 0}}, {key});
  ASSERT_TRUE(MatchCatalogues(catA, catB, u"A", u"B", u"h", counts, bench.context));
  EXPECT_EQ(counts.DifferentCount, 1);
  EXPECT_EQ(catB.MatchState[0], Different);
}

TEST_F(MatchCataloguesTest, IdenticalPairsWriteNoBodyLines) {
  // B's files come in the opposite order and in capitals, and still pair with A's after sorting
  // and case folding.
  EXPECT_EQ(Match({{u"\\a", 1, 1}, {u"\\b", 2, 2}}, {{u"\\B", 2, 2}, {u"\\A", 1, 1}}),
            Lines({u"\tNo differences were detected."}));
  EXPECT_EQ(counts.IdenticalCount, 2);
  EXPECT_EQ(catA.MatchState, (std::vector<std::int32_t>{Identical, Identical}));
}

TEST_F(MatchCataloguesTest, UnreadKeysNeverCountAsIdentical) {
  // Both keys are equal in every field, the flag included, so a plain comparison would call them
  // identical. Contents that were not read prove nothing, and the pair must count as different.
  AttributeKey unread = Key({u"\\f", 0, 0});
  unread.Unread = true;
  catA = Catalogue({{u"\\f", 0, 0}}, {unread});
  catB = Catalogue({{u"\\f", 0, 0}}, {unread});
  ASSERT_TRUE(MatchCatalogues(catA, catB, u"A", u"B", u"h", counts, bench.context));
  EXPECT_EQ(counts.DifferentCount, 1);
  EXPECT_FALSE(counts.NoDifferences);
}

TEST_F(MatchCataloguesTest, ClosingWindowStopsTheMatch) {
  catA = Catalogue({{u"\\a", 1, 1}});
  catB = Catalogue({{u"\\b", 1, 1}});
  // The window closes at the first yield. B is the probe side, as the counts are equal, and its
  // only file stays Unvisited: the match gives up before it decides anything about that file.
  bench.view.OnYield = [this] { bench.closing = true; };
  EXPECT_FALSE(MatchCatalogues(catA, catB, u"A", u"B", u"h", counts, bench.context));
  EXPECT_EQ(catB.MatchState[0], Unvisited);
}

// Names that are the same name side by side on one drive (a case-sensitive file system):
// every file of each drive is accounted for exactly once.
struct SameNameCase {
  const char* what;
  std::vector<FileRow> a;
  std::vector<FileRow> b;
  // The report's body after the header, in order. The four numbers below are the expected counts.
  std::vector<std::u16string_view> lines;
  std::int64_t identical;
  std::int64_t different;
  std::int64_t onlyOnA;
  std::int64_t onlyOnB;
};

TEST_F(MatchCataloguesTest, TheSameNameTwiceOnADriveIsPairedOneToOne) {
  // Within one folded name, equal spellings pair first and the rest pair in code unit order. In
  // the third case \Ab takes \Ab and is identical. That leaves \AB and \aB against \ab; 'A' comes
  // before 'a', so \AB takes \ab and differs (1 against 9), and \aB is only on A. In the last case
  // nothing is spelt alike: \k (U+006B) comes before the Kelvin sign (U+212A) and takes \K.
  const SameNameCase kCases[] = {
      {"identical copies of f and F",
       {{u"\\f", 1, 1}, {u"\\F", 2, 2}},
       {{u"\\F", 2, 2}, {u"\\f", 1, 1}},
       {u"\tNo differences were detected."},
       2,
       0,
       0,
       0},
      {"the name spelt alike is the partner, the other is only on A",
       {{u"\\File.txt", 3, 1}, {u"\\file.txt", 4, 1}},
       {{u"\\file.txt", 4, 1}},
       {u"(Not on B) A:\\File.txt"},
       1,
       0,
       1,
       0},
      {"what is spelt alike pairs first, the rest in code unit order",
       {{u"\\AB", 1, 1}, {u"\\Ab", 2, 2}, {u"\\aB", 3, 3}},
       {{u"\\ab", 9, 9}, {u"\\Ab", 2, 2}},
       {u"(Different) \\ab", u"(Not on B) A:\\aB"},
       1,
       1,
       1,
       0},
      {"two of a name against one, the probe side holding the one",
       {{u"\\x", 1, 1}, {u"\\X", 1, 1}, {u"\\only", 1, 1}},
       {{u"\\X", 1, 1}, {u"\\y", 1, 1}, {u"\\z", 1, 1}},
       {u"(Not on A) B:\\y", u"(Not on A) B:\\z", u"(Not on B) A:\\only", u"(Not on B) A:\\x"},
       1,
       0,
       2,
       2},
      {"letters that fold alike but are spelt apart pair in code unit order",
       {{u"\\\u212A", 1, 1}, {u"\\k", 1, 1}},
       {{u"\\K", 1, 1}},
       {u"(Not on B) A:\\\u212A"},
       1,
       0,
       1,
       0},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    counts = {};
    std::string expected;
    for (auto line : row.lines) expected += test::Utf16LeLine(line);
    // Each row writes a report of its own.
    bench.output.CloseReport();
    // CreateAlways empties the file, so Match finds its header at the start again. The old report
    // is closed first because Open opens the new file before SetReport replaces the old one.
    Open(platform::OpenMode::CreateAlways);
    EXPECT_EQ(Match(row.a, row.b), expected);
    EXPECT_EQ(counts.IdenticalCount, row.identical);
    EXPECT_EQ(counts.DifferentCount, row.different);
    EXPECT_EQ(counts.OnlyOnACount, row.onlyOnA);
    EXPECT_EQ(counts.OnlyOnBCount, row.onlyOnB);
    // Each file of A is in exactly one of these three groups, so they add up to its number of
    // files, which is LastIndex() + 1. The same holds for B below.
    EXPECT_EQ(counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnACount,
              catA.LastIndex() + 1);
    EXPECT_EQ(counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnBCount,
              catB.LastIndex() + 1);
  }
}

// Random drives whose names come in several letter cases and several times over: the merge of
// the two sorted orders pairs exactly as many files of each name as both drives have, and
// leaves the rest of that name on its drive only, as looking every name up would.
TEST_F(MatchCataloguesTest, TheMergeFindsEveryNameOnTheOtherDrive) {
  // Letters with two cases, letters whose folding is less plain (sharp s beside "ss", the two
  // small sigmas), and separators and punctuation that sort around them. Which of them make one
  // name is left to FoldCase, which the tally below uses too.
  const std::u16string pieces[] = {u"a",  u"A",  u"b", u"\u00e9", u"\u00c9", u"\u00df",
                                   u"ss", u"\\", u".", u"-",      u"\u03c3", u"\u03c2"};
  // A fixed seed, and plain remainders instead of the library's distributions, give the same
  // drives on each run and with each standard library, so a failing round can be repeated.
  std::mt19937 random(20261222);
  const auto randomFiles = [&] {
    // From 0 to 24 files, so empty drives occur too. Names of one to three pieces are short enough
    // to collide often, within a drive and between the two.
    std::vector<FileRow> files(random() % 25);
    for (FileRow& file : files) {
      file.path.assign(1, u'\\');
      for (std::size_t length = 1 + random() % 3; length > 0; --length) {
        file.path.append(pieces[random() % std::size(pieces)]);
      }
      file.size = random() % 2;
      file.written = 1;
    }
    return files;
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const std::vector<FileRow> a = randomFiles();
    const std::vector<FileRow> b = randomFiles();
    counts = {};
    bench.output.CloseReport();
    Open(platform::OpenMode::CreateAlways);
    Match(a, b);
    // How many files of each name (its folding) each drive has, and of A's how many are left.
    std::map<std::u16string, std::array<int, 3>> names;
    std::u16string folded;
    for (std::int32_t k = 0; k <= catA.LastIndex(); ++k) {
      platform::FoldCase(catA.RelativePath(k), folded);
      ++names[folded][0];
      if (catA.MatchState[k] == OnlyOnFirst) ++names[folded][2];
    }
    for (std::int32_t k = 0; k <= catB.LastIndex(); ++k) {
      platform::FoldCase(catB.RelativePath(k), folded);
      ++names[folded][1];
    }
    std::int64_t paired = 0, onlyB = 0;
    for (const auto& [name, count] : names) {
      SCOPED_TRACE(testing::PrintToString(name));
      // With three files of a name on A and one on B, one pair is made, two stay on A and none on
      // B. What is left on A is checked name by name, what is left on B as a total.
      const int pairs = std::min(count[0], count[1]);
      EXPECT_EQ(count[2], count[0] - pairs);
      paired += pairs;
      onlyB += count[1] - pairs;
    }
    EXPECT_EQ(counts.IdenticalCount + counts.DifferentCount, paired);
    EXPECT_EQ(counts.OnlyOnBCount, onlyB);
    EXPECT_EQ(counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnACount,
              catA.LastIndex() + 1);
  }
}

// Drives with files enough to be matched on many threads, whose names come in several letter
// cases (groups of one name straddle where the threads' ranges part): the report, the counts and
// every file's state are those of one thread, and a window closed meanwhile stops the match.
TEST_F(MatchCataloguesTest, ManyThreadsMatchAsOne) {
  const std::u16string pieces[] = {u"a", u"A", u"b", u"B", u"\u00e9", u"\u00c9", u"\\", u"."};
  std::mt19937 random(20270103);
  const auto randomFiles = [&](std::size_t count) {
    std::vector<FileRow> files(count);
    for (FileRow& file : files) {
      file.path.assign(1, u'\\');
      for (std::size_t length = 1 + random() % 7; length > 0; --length) {
        file.path.append(pieces[random() % std::size(pieces)]);
      }
      file.size = random() % 2;
      file.written = random() % 2;
    }
    return files;
  };
  // A has 10000 files more than B, and files pair one to one, so at least that many are left only
  // on A. The checks on the other three counts below make sure that they occur as well.
  const std::vector<FileRow> a = randomFiles(60000);
  const std::vector<FileRow> b = randomFiles(50000);
  struct Matched {
    std::string report;
    MatchCounts counts;
    std::vector<std::int32_t> statesA, statesB;
  };
  const auto matchWith = [&](int threads) {
    RunOptions options;
    options.Threads = threads;
    bench.context.options = &options;
    counts = {};
    bench.output.CloseReport();
    Open(platform::OpenMode::CreateAlways);
    // Braced initialisers are evaluated from left to right, so Match has run before counts and the
    // states are copied. With the members in another order, the copies would be those of the run
    // before.
    Matched matched{Match(a, b), counts, catA.MatchState, catB.MatchState};
    // The context holds a pointer to the local options, so it is cleared before they go out of
    // scope.
    bench.context.options = nullptr;
    return matched;
  };
  const Matched alone = matchWith(1);
  EXPECT_GT(alone.counts.IdenticalCount, 0);
  EXPECT_GT(alone.counts.DifferentCount, 0);
  EXPECT_GT(alone.counts.OnlyOnBCount, 0);
  for (const int threads : {2, 8, 15}) {
    SCOPED_TRACE(threads);
    const Matched shared = matchWith(threads);
    EXPECT_EQ(shared.report, alone.report);
    EXPECT_EQ(shared.counts.IdenticalCount, alone.counts.IdenticalCount);
    EXPECT_EQ(shared.counts.DifferentCount, alone.counts.DifferentCount);
    EXPECT_EQ(shared.counts.OnlyOnACount, alone.counts.OnlyOnACount);
    EXPECT_EQ(shared.counts.OnlyOnBCount, alone.counts.OnlyOnBCount);
    // Equal states, not just equal counts, show that the same file of a repeated name gets the
    // partner whatever the number of threads, even where a group lies across two ranges.
    EXPECT_EQ(shared.statesA, alone.statesA);
    EXPECT_EQ(shared.statesB, alone.statesB);
  }

  RunOptions options;
  options.Threads = 8;
  bench.context.options = &options;
  bench.view.OnYield = [this] { bench.closing = true; };
  // Matches the large catalogues left by the last run once more, so several threads have work when
  // the first yield closes the window.
  EXPECT_FALSE(MatchCatalogues(catA, catB, u"A", u"B", u"h", counts, bench.context));
  bench.context.options = nullptr;
}

TEST_F(MatchCataloguesTest, SummaryGoesToLogReportAndStatusList) {
  const auto logPath = folder.Path() / "log.txt";
  bench.output.SetLog(
      platform::OpenForWriting(logPath.u16string(), platform::OpenMode::CreateAlways));
  Match({{u"\\same", 1, 1}, {u"\\changed", 1, 1}, {u"\\onlyA", 1, 1}},
        {{u"\\same", 1, 1}, {u"\\changed", 2, 1}, {u"\\onlyB1", 1, 1}, {u"\\onlyB2", 1, 1}});
  // Marks where the report ends after the match, so that what the summary adds can be read on its
  // own.
  const std::size_t before = Report().size();
  WriteSummary(catA, catB, u"A", u"B", counts, bench.context);
  bench.output.CloseLog();
  const std::string summary = Lines({
      u"Files processed on drive A = 3",
      u"Files processed on drive B = 4",
      u"Files on drive A with identical content on drive B = 1",
      u"Files on drive A with different content on drive B = 1",
      u"Files on drive A not on drive B = 1",
      u"Files on drive B not on drive A = 2",
  });
  // The whole log equals the summary: matching itself writes to the report and not to the log. The
  // six status lines below show the same for the status list.
  EXPECT_EQ(test::ReadBytes(logPath), summary);
  EXPECT_EQ(Report().substr(before), summary);
  ASSERT_EQ(bench.StatusLines().size(), 6u);
  EXPECT_EQ(bench.StatusLines()[5], u"Files on drive B not on drive A = 2");
  // All six at once: the list brings the last into view.
  EXPECT_EQ(bench.view.BatchSizes, std::vector<std::size_t>{6});
}

// Files that differ in their creation time alone (copies made on Linux) are counted, and the
// count follows the six lines in the log and the status list; the report keeps its six.
TEST_F(MatchCataloguesTest, FilesThatDifferOnlyInCreationTimeAreCountedAfterTheSummary) {
  const auto logPath = folder.Path() / "log.txt";
  bench.output.SetLog(
      platform::OpenForWriting(logPath.u16string(), platform::OpenMode::CreateAlways));
  const std::vector<FileRow> files = {{u"\\born", 1, 1}, {u"\\bigger", 1, 1}, {u"\\same", 1, 1}};
  std::vector<AttributeKey> copies;
  for (const FileRow& file : files) copies.push_back(Key(file));
  // The first copy differs in creation time alone. The second differs in size as well, so it
  // counts as different but not as differing only in creation time. The third is left identical,
  // which gives 2 and 1 below.
  copies[0].Created.MonthToSecond += 1;
  copies[1].Created.MonthToSecond += 1;
  copies[1].Size = 2;
  catA = Catalogue(files);
  catB = Catalogue(files, copies);
  ASSERT_TRUE(MatchCatalogues(catA, catB, u"A", u"B", u"header).", counts, bench.context));
  EXPECT_EQ(counts.DifferentCount, 2);
  EXPECT_EQ(counts.CreationTimeOnlyCount, 1);
  const std::size_t before = Report().size();
  WriteSummary(catA, catB, u"A", u"B", counts, bench.context);
  bench.output.CloseLog();
  const std::u16string_view creationOnly =
      u"Files on drive A that differ from drive B only in creation time = 1";
  const std::string log = test::ReadBytes(logPath);
  EXPECT_EQ(log.substr(log.size() - Lines({creationOnly}).size()), Lines({creationOnly}));
  EXPECT_EQ(Report().substr(before).find(Lines({creationOnly})), std::string::npos);
  ASSERT_EQ(bench.StatusLines().size(), 7u);
  EXPECT_EQ(bench.StatusLines()[6], creationOnly);
  // The extra line joins the same batch as the six, one of seven rather than a second batch of
  // one.
  EXPECT_EQ(bench.view.BatchSizes, std::vector<std::size_t>{7});
}

}  // namespace
}  // namespace quillmere
