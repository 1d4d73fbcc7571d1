// The window object's start-up, shutdown, drive list and pair rows on the headless toolkit.
#include "WindowFixture.h"

#include "platform/Path.h"

namespace quillmere {
namespace {

using Window = test::WindowFixture;

// Exercises the window without comparing any pair: start-up and its failures, the ways to close,
// the drive list and the rows. The fixture supplies folders mapped as drives P, Q and R, and
// records message boxes in messages. Tests of a refused start call form.Load themselves and expect
// false; the others call Start first. A row's scroll bar value is a position in the drive list,
// with 0 for the blank entry.
TEST_F(Window, LoadSetsTheTitleHidesTheCounterAndCreatesTheLog) {
  Start();
  EXPECT_EQ(toolkit.Title(), u"Orwend's Quillmere");
  EXPECT_FALSE(toolkit.Controls().lblFileCount->Visible());
  EXPECT_FALSE(toolkit.Controls().txtFileCount->Visible());
  form.CloseFiles();
  // Nothing but the byte order mark: start-up itself logs no line.
  EXPECT_EQ(Log(), "\xFF\xFE");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Window, SecondCopySaysByeBye) {
  toolkit.SetPreviousInstanceRunning(true);
  EXPECT_FALSE(form.Load());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"Bye bye!");
  EXPECT_EQ(messages[0].Icon, platform::MessageIcon::Information);
  EXPECT_EQ(messages[0].Title, u"Quillmere is already running.");
}

TEST_F(Window, LogThatCannotBeCreatedStopsStartUp) {
  // The folder is named but never created, so the log has nowhere to go.
  const std::u16string missing = program.Text() + platform::kPathSeparator + u"missing";
  toolkit.SetProgramFolder(missing);
  EXPECT_FALSE(form.Load());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"Could not create \r\n\r\n" + missing + platform::kPathSeparator +
                                    u"QuillmereLog.txt");
}

TEST_F(Window, CloseBoxIsRefusedOtherClosesGoThrough) {
  Start();
  // True refuses the unload; the other reasons below must give false and add no message.
  EXPECT_TRUE(form.QueryUnload(platform::UnloadReason::CloseBox));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Prompt, u"Please use the Exit button to close the Form");
  EXPECT_EQ(messages[0].Title, u"Close button cannot be used to close the Form");
  for (auto reason : {platform::UnloadReason::Program, platform::UnloadReason::SessionEnding,
                      platform::UnloadReason::TaskManager}) {
    EXPECT_FALSE(form.QueryUnload(reason));
  }
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Window, ExitClosesTheLogOnceAndUnloads) {
  Start();
  // With no row checked the run still writes its closing line, so the log holds more than the mark
  // when it is compared.
  Click(toolkit.Controls().btnRunMe);
  Click(toolkit.Controls().btnByeBye);
  EXPECT_TRUE(toolkit.Unloaded());
  const std::string log = Log();
  form.Terminate();  // a second close finds nothing open
  EXPECT_EQ(Log(), log);
  // A line end in UTF-16LE. The length 4 is needed because the literal contains zero bytes, and
  // without it the string would stop after "\r".
  EXPECT_EQ(log.substr(log.size() - 4), std::string("\r\0\n\0", 4));
}

TEST_F(Window, ActivationWidensTheStatusListAndSetsUpTheRows) {
  Start();
  EXPECT_EQ(toolkit.StatusList().HorizontalExtent(), 5608);  // 9120 twips at 15 per pixel
  for (int i = 0; i < platform::kPairRows; ++i) {
    EXPECT_EQ(Row(i).VFirst->Max(), Row(0).VFirst->Max());
    EXPECT_EQ(Row(i).txtFirst->Text(), u" ");
    EXPECT_EQ(Row(i).vSecond->Value(), 0);
  }
  EXPECT_GE(Row(0).VFirst->Max(), 3);  // P, Q and R at least
  EXPECT_EQ(toolkit.Focused(), Row(0).VFirst);
}

TEST_F(Window, ScrollBarsShowTheLetterAndPassTheFocusAcrossTheRow) {
  Start();
  // Moving one bar passes the focus to the other bar of the same row, and moving that one passes
  // it back.
  Row(3).VFirst->SetValue(Row(3).VFirst->Max());
  EXPECT_EQ(toolkit.Focused(), Row(3).vSecond);
  EXPECT_NE(Row(3).txtFirst->Text(), u" ");
  Row(3).vSecond->SetValue(1);
  EXPECT_EQ(toolkit.Focused(), Row(3).VFirst);
  Row(3).VFirst->SetValue(0);
  EXPECT_EQ(Row(3).txtFirst->Text(), u" ");
}

TEST_F(Window, MappedDriveShowsItsFolderAsTip) {
  Start();
  Choose(*Row(0).VFirst, *Row(0).txtFirst, u'P');
  // The tip is read through the headless class, and the cast holds because these controls come
  // from the headless toolkit.
  EXPECT_EQ(static_cast<platform::HeadlessTextBox*>(Row(0).txtFirst)->ToolTip(), p.Text());
}

TEST_F(Window, SelectAllChecksRowsNamingTwoDrives) {
  Start();
  Click(toolkit.Controls().btnSelectAll);
  EXPECT_EQ(toolkit.Focused(), Row(0).VFirst);  // nothing to select: the focus stays
  // The false leaves the row unchecked, so that a check found later can only come from the button.
  ChoosePair(2, u'P', u'Q', false);
  // The same drive twice is still selected: the button asks only for two names, and the click on
  // the compare button is what rejects equal ones. Row 6 names one drive and stays unchecked.
  ChoosePair(5, u'P', u'P', false);
  Choose(*Row(6).VFirst, *Row(6).txtFirst, u'R');
  Row(8).chkCompare->SetChecked(true);
  Click(toolkit.Controls().btnSelectAll);
  EXPECT_TRUE(Row(2).chkCompare->Checked());
  EXPECT_TRUE(Row(5).chkCompare->Checked());
  EXPECT_FALSE(Row(6).chkCompare->Checked());
  EXPECT_TRUE(Row(8).chkCompare->Checked());  // a checked row stays checked
  EXPECT_EQ(toolkit.Focused(), toolkit.Controls().btnRunMe);
}

TEST_F(Window, ClearAllBlanksCheckedRowsOnly) {
  Start();
  ChoosePair(1, u'P', u'Q');
  // Filled in but unchecked, so its letters must survive the click.
  ChoosePair(4, u'Q', u'R', false);
  Click(toolkit.Controls().btnClearAll);
  EXPECT_FALSE(Row(1).chkCompare->Checked());
  EXPECT_EQ(Row(1).txtFirst->Text(), u" ");
  EXPECT_EQ(Row(1).vSecond->Value(), 0);
  EXPECT_EQ(Row(4).txtFirst->Text(), u"Q");
  EXPECT_EQ(Row(4).txtSecond->Text(), u"R");
  EXPECT_EQ(toolkit.Focused(), Row(0).VFirst);
}

TEST_F(Window, UpdateWithTheSameDrivesKeepsTheRowsAndANewDriveResetsThem) {
  Start();
  ChoosePair(1, u'P', u'Q');
  Click(toolkit.Controls().btnRefreshDriveList);
  EXPECT_TRUE(Row(1).chkCompare->Checked());
  EXPECT_EQ(Row(1).txtSecond->Text(), u"Q");
  // Taken before S is mapped, so that one more drive must raise the range by exactly 1.
  const int max = Row(1).VFirst->Max();

  test::TempFolder s;
  drives.Map(u'S', s.Text());
  Click(toolkit.Controls().btnRefreshDriveList);
  EXPECT_FALSE(Row(1).chkCompare->Checked());
  EXPECT_EQ(Row(1).txtFirst->Text(), u" ");
  EXPECT_EQ(Row(1).VFirst->Max(), max + 1);
}

TEST_F(Window, RowBeyondAShrunkListShowsTheBlankEntry) {
  Start();
  const int max = Row(0).VFirst->Max();
  // One below the top, so that setting max later is a real move of the bar. By then the list has
  // lost R while the bar keeps its range, so position max lies past the last entry.
  Row(0).VFirst->SetValue(max - 1);
  // The list shrinks while the drive mask stays the same: a mapped folder that vanished
  // is no usable drive any more, but its letter is still mapped.
  drives.Map(u'R', r.Text() + platform::kPathSeparator + u"vanished");
  Click(toolkit.Controls().btnRefreshDriveList);
  ASSERT_EQ(Row(0).VFirst->Max(), max);  // same mask: the rows keep their range
  Row(0).VFirst->SetValue(max);
  EXPECT_EQ(Row(0).txtFirst->Text(), u" ");
}

}  // namespace
}  // namespace quillmere
