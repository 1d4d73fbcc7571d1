// "Compare Drives" on the headless toolkit with real fixture folders as drives.
#include <new>

#include "WindowFixture.h"
#include "platform/Path.h"
#include "platform/Utf.h"
#include "support/Twins.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Runs comparisons by clicking the compare button and checks what is left behind: status lines,
// log, report files, message boxes and the state of the controls. Most tests choose pairs in rows,
// click once and then look. Those that must act in the middle of a run set toolkit.OnDoEvents,
// which the run calls when it yields, so the hook executes inside the Click that started the run.
// The hooks therefore have to be set before that Click, and the log is read through LogLines after
// it.
class ComparisonRun : public test::WindowFixture {
 protected:
  // P holds same.txt and only-p.txt, Q just same.txt and R just only-r.txt. The counts expected
  // below rest on this: 2 files on P, 1 on Q and 1 on R. A file added here changes them.
  void SetUp() override {
    WindowFixture::SetUp();
    test::MakeTwins(p.Path() / "same.txt", q.Path() / "same.txt", "same");
    p.Write("only-p.txt", "p");
    r.Write("only-r.txt", "r");
    Start();
  }

  platform::FormControls& Controls() { return toolkit.Controls(); }

  // Every status line without its timestamp.
  std::vector<std::u16string> Messages() {
    std::vector<std::u16string> lines;
    for (const auto& line : StatusLines()) lines.push_back(test::WithoutTimestamp(line));
    return lines;
  }

  // The log as text, each line without its timestamp.
  std::vector<std::u16string> LogLines() {
    // This closes the form's own files, so call it only when the run is over.
    form.CloseFiles();
    std::vector<std::u16string> lines;
    for (const std::u16string& line : test::CrLfLines(test::Utf16Text(Log()))) {
      lines.push_back(test::WithoutTimestamp(line));
    }
    return lines;
  }

  // True only if all four are enabled, so it suits the checks after a run. During a run the
  // buttons are tested one by one, as false here would not tell which are disabled. Exit is left
  // out because it stays enabled throughout.
  bool CommandsEnabled() {
    return Controls().btnRunMe->Enabled() && Controls().btnRefreshDriveList->Enabled() &&
           Controls().btnClearAll->Enabled() && Controls().btnSelectAll->Enabled();
  }
};

TEST_F(ComparisonRun, NoRowCheckedStillWritesTheFinishedLine) {
  Click(Controls().btnRunMe);
  // The whole line is compared, duration included; the tests that compare pairs match just the
  // start of such lines.
  EXPECT_EQ(Messages(), (std::vector<std::u16string>{u": Finished(0 milliseconds)."}));
  EXPECT_TRUE(CommandsEnabled());
}

TEST_F(ComparisonRun, ValidationStopsTheRunBeforeAnythingChanges) {
  ChoosePair(0, u'P', u'Q');
  // Row 1 names R twice. Row 0 is valid and comes first, yet must not run either: the chosen rows
  // are checked before the first pair starts.
  ChoosePair(1, u'R', u'R');
  Click(Controls().btnRunMe);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"Specify two different drives.");
  EXPECT_TRUE(StatusLines().empty());
  EXPECT_FALSE(fs::exists(work.Path() / "Attributes-P-Q.txt"));
  EXPECT_EQ(Row(0).chkCompare->Caption(), u"Compare");
}

TEST_F(ComparisonRun, ControlsAreDisabledDuringTheRunAndRestoredAfter) {
  ChoosePair(2, u'P', u'Q');
  // The expectations in the hook count for nothing if the run never yields, so the flag proves
  // that they were reached.
  bool checkedDuringRun = false;
  toolkit.OnDoEvents = [&] {
    EXPECT_FALSE(Controls().btnRunMe->Enabled());
    EXPECT_FALSE(Controls().btnSelectAll->Enabled());
    // Exit has to stay usable, since clicking it is how a run is stopped.
    EXPECT_TRUE(Controls().btnByeBye->Enabled());
    EXPECT_EQ(Row(2).chkCompare->Caption(), u"Processing");
    EXPECT_FALSE(Row(2).VFirst->Enabled());
    EXPECT_FALSE(Row(2).txtSecond->Enabled());
    checkedDuringRun = true;
  };
  Click(Controls().btnRunMe);
  EXPECT_TRUE(checkedDuringRun);
  EXPECT_TRUE(CommandsEnabled());
  EXPECT_EQ(Row(2).chkCompare->Caption(), u"Compare");
  EXPECT_TRUE(Row(2).chkCompare->Enabled());
  EXPECT_TRUE(Row(2).chkCompare->Checked());
  EXPECT_TRUE(Row(2).VFirst->Enabled());
}

TEST_F(ComparisonRun, TwoPairRunLogsEveryLineInOrder) {
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  Click(Controls().btnRunMe);
  const std::u16string sep(1, platform::kPathSeparator);
  std::vector<std::u16string> expected;
  // The counts follow from the fixture. Of P's 2 files, same.txt is identical on Q and only-p.txt
  // is missing there, 1 + 1 = 2. Q and R have no name in common, so each has 1 file that the other
  // lacks.
  for (auto [a, b, lines] :
       {std::tuple{
            u"P", u"Q",
            std::vector<std::u16string>{
                u"Files processed on drive P = 2", u"Files processed on drive Q = 1",
                u"Files on drive P with identical content on drive Q = 1",
                u"Files on drive P with different content on drive Q = 0",
                u"Files on drive P not on drive Q = 1", u"Files on drive Q not on drive P = 0"}},
        std::tuple{
            u"Q", u"R",
            std::vector<std::u16string>{
                u"Files processed on drive Q = 1", u"Files processed on drive R = 1",
                u"Files on drive Q with identical content on drive R = 0",
                u"Files on drive Q with different content on drive R = 0",
                u"Files on drive Q not on drive R = 1", u"Files on drive R not on drive Q = 1"}}}) {
    // The tuple holds plain character pointers, which cannot be joined to a literal with +;
    // strings can.
    const std::u16string A(a), B(b);
    // Lines that end in an open parenthesis, and this one, are only the beginnings of the logged
    // lines, because what follows them is not compared.
    const std::u16string header = u": Preparing to compare ";
    expected.push_back(header);
    for (const std::u16string& drive : {A, B}) {
      expected.push_back(u": Building list of files on drive " + drive + u".");
      expected.push_back(u": Finished building list of files on drive " + drive + u"(");
      expected.push_back(u": Sorting list of files on drive " + drive + u".");
      expected.push_back(u": Finished sorting list of files on drive " + drive + u"(");
    }
    expected.push_back(u": Comparing drive " + A + u" to drive " + B + u".");
    expected.push_back(u": Finished comparing drive " + A + u" and drive " + B + u"(");
    expected.push_back(u": Total time for comparing drive " + A + u" and drive " + B + u"(");
    expected.insert(expected.end(), lines.begin(), lines.end());
  }
  // The closing line comes once per run, not per pair. Each pair adds 18 lines (1 header, 4 for
  // each of 2 drives, 3 on the comparison, 6 counts), so 37 are expected in all.
  expected.push_back(u": Finished(");
  const std::vector<std::u16string> log = LogLines();
  // Stops the test on a different count, as the loop below indexes expected by positions in log.
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].substr(0, expected[i].size()), expected[i]);
  }
  // Here the lines are compared in full: the status list and the log must agree even in the parts
  // that the loop left unchecked.
  EXPECT_EQ(Messages(), log);
  const std::string report = Report("Attributes-Q-R.txt");
  EXPECT_NE(report.find(test::Utf16LeLine(u"(Not on R) Q:" + sep + u"same.txt")),
            std::string::npos);
  EXPECT_NE(report.find(test::Utf16LeLine(u"(Not on Q) R:" + sep + u"only-r.txt")),
            std::string::npos);
}

TEST_F(ComparisonRun, SamePairTwiceReplacesTheReport) {
  ChoosePair(0, u'P', u'R');
  ChoosePair(1, u'P', u'R');
  Click(Controls().btnRunMe);
  const std::string report = Report("Attributes-P-R.txt");
  // The substr(0, 0) leaves an empty string, so header is just the two bytes of the UTF-16LE byte
  // order mark.
  const std::string header = test::Utf16LeLine(u"").substr(0, 0) + "\xFF\xFE";
  EXPECT_EQ(report.substr(0, 2), header);
  EXPECT_EQ(report.find("\xFF\xFE", 2), std::string::npos);  // one mark: written once
  // Both rows must really have run, or a single mark would prove nothing about replacing. The
  // count lines carry no timestamp, so they can be compared as they stand.
  EXPECT_EQ(
      std::count(StatusLines().begin(), StatusLines().end(), u"Files processed on drive P = 2"), 2);
}

TEST_F(ComparisonRun, ReportThatCannotBeCreatedEndsTheRunWithControlsUsable) {
  // A folder that already has the report's name keeps the file from being created. Unlike a drive
  // that has gone, this ends the whole run, so the second pair gets no report.
  fs::create_directory(work.Path() / "Attributes-P-Q.txt");
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  Click(Controls().btnRunMe);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"Could not create \r\n\r\nAttributes-P-Q.txt");
  EXPECT_EQ(messages[0].Icon, platform::MessageIcon::Information);
  EXPECT_FALSE(fs::exists(work.Path() / "Attributes-Q-R.txt"));
  EXPECT_TRUE(StatusLines().empty());  // no closing line either
  EXPECT_TRUE(CommandsEnabled());
  EXPECT_EQ(Row(0).chkCompare->Caption(), u"Compare");
  EXPECT_TRUE(Row(0).VFirst->Enabled());
}

TEST_F(ComparisonRun, DriveGoneBeforeItsTurnIsSkippedAndTheRunGoesOn) {
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  // While the first pair is compared, drive P loses its folder; row 1 is unaffected.
  test::TempFolder gone;
  // The temporary folder exists, but nothing creates "gone" inside it, so P will lead to a path
  // that is not there.
  const std::u16string goneFolder = gone.Text() + platform::kPathSeparator + u"gone";
  ChoosePair(2, u'P', u'R');
  bool unplugged = false;
  toolkit.OnDoEvents = [&] {
    // Row 0 needs P as well, so the switch waits until row 1, which compares Q and R, is being
    // processed. Row 2 is then the first to meet the missing folder.
    if (!unplugged && Row(1).chkCompare->Caption() == u"Processing") {
      drives.Map(u'P', goneFolder);
      unplugged = true;
    }
  };
  Click(Controls().btnRunMe);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"P: Could not access media.");
  EXPECT_TRUE(fs::exists(work.Path() / "Attributes-Q-R.txt"));
  EXPECT_FALSE(fs::exists(work.Path() / "Attributes-P-R.txt"));
  // The 11 characters are the length of ": Finished(", which leaves the duration out. The closing
  // line shows that the run reached its end in spite of the skipped pair.
  EXPECT_EQ(Messages().back().substr(0, 11), u": Finished(");
  EXPECT_EQ(Row(2).chkCompare->Caption(), u"Compare");
}

TEST_F(ComparisonRun, TrappedOutOfMemoryIsShownAndTheNextPairRuns) {
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  bool thrown = false;
  toolkit.OnDoEvents = [&] {
    if (!thrown && Row(0).chkCompare->Caption() == u"Processing") {
      // Set before the throw, since nothing after it in the hook would execute; later yields then
      // pass quietly.
      thrown = true;
      throw std::bad_alloc();
    }
  };
  Click(Controls().btnRunMe);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"(OUT_OF_MEMORY)");
  EXPECT_EQ(messages[0].Title, u"Orwend's Quillmere");
  EXPECT_EQ(toolkit.Focused(), Controls().btnByeBye);
  // The failed pair's report was closed at the pair's end: it can be replaced at once.
  platform::OwnedFile again = platform::OpenForWriting(
      (work.Path() / "Attributes-P-Q.txt").u16string(), platform::OpenMode::CreateAlways);
  EXPECT_TRUE(again.IsOpen());
  again.Close();
  EXPECT_NE(
      Report("Attributes-Q-R.txt").find(test::Utf16LeLine(u"Files on drive R not on drive Q = 1")),
      std::string::npos);
  EXPECT_EQ(Row(0).chkCompare->Caption(), u"Compare");
}

TEST_F(ComparisonRun, ExitDuringARunStopsItAndClosesEverything) {
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  int yields = 0;
  toolkit.OnDoEvents = [&] {
    // Clicks Exit from inside the run's own Click. The second yield still falls within the listing
    // of drive P, which is why that line is the last one in the log and no closing line follows.
    if (++yields == 2) Click(Controls().btnByeBye);
  };
  Click(Controls().btnRunMe);
  EXPECT_TRUE(toolkit.Unloaded());
  EXPECT_FALSE(fs::exists(work.Path() / "Attributes-Q-R.txt"));
  const std::vector<std::u16string> log = LogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), u": Building list of files on drive P.");
  EXPECT_TRUE(messages.empty());
}

// The end of the session (or the task manager) unloads the window from within a yield: the
// toolkit asks QueryUnload, then raises Terminate, and the run stops as it does for Exit.
TEST_F(ComparisonRun, UnloadDuringARunStopsItAndWritesNothingAfterTheFilesClose) {
  ChoosePair(0, u'P', u'Q');
  ChoosePair(1, u'Q', u'R');
  int yields = 0;
  toolkit.OnDoEvents = [&] {
    // QueryUnload returns true to refuse, so Terminate is raised only when it gives false. The
    // count is tested first, so the question is asked at one yield only.
    if (++yields == 2 && !form.QueryUnload(platform::UnloadReason::SessionEnding)) {
      form.Terminate();
    }
  };
  Click(Controls().btnRunMe);
  EXPECT_FALSE(fs::exists(work.Path() / "Attributes-Q-R.txt"));
  // The status list is checked as well as the log, because a line added after the files were
  // closed would show up only here.
  EXPECT_EQ(Messages().back(), u": Building list of files on drive P.");
  const std::vector<std::u16string> log = LogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), u": Building list of files on drive P.");
  EXPECT_TRUE(messages.empty()) << "no lost lines to tell of";
}

}  // namespace
}  // namespace quillmere
