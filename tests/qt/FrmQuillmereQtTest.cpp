// frmQuillmere on the Qt window, driven through the real widgets: two fixture folders as
// drives P and Q, chosen with the first row's scroll bars and compared with "Compare Drives",
// and a run that the end of the session stops.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "QtTestSupport.h"
#include "app/frmQuillmere.h"
#include "platform/DriveMap.h"
#include "platform/FormLayout.h"
#include "platform/Path.h"
#include "platform/qt/QtToolkit.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"
#include "support/Twins.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

class FrmQuillmereQtTest : public test::QtApplicationTest {
 protected:
  FrmQuillmereQtTest() {
    start_ = fs::current_path();
    fs::current_path(work.Path());
    test::MakeTwins(p.Path() / "same.txt", q.Path() / "same.txt", "same");
    p.Write("only-p.txt", "p");
    platform::MapDrive(u'P', p.Text());
    platform::MapDrive(u'Q', q.Text());
    toolkit.Attach(form);
  }
  ~FrmQuillmereQtTest() override {
    toolkit.Lifecycle().Ended();
    fs::current_path(start_);
    platform::UnmapAllDrives();
  }

  template <class W>
  W& Child(const char* name) {
    return test::Child<W>(toolkit.Window(), name);
  }

  // The status lines as the list shows them, without their timestamps.
  std::vector<std::u16string> StatusMessages() {
    auto& list = Child<QListWidget>("lstStatus");
    std::vector<std::u16string> lines;
    for (int i = 0; i < list.count(); ++i) {
      lines.push_back(test::WithoutTimestamp(list.item(i)->text().toStdU16String()));
    }
    return lines;
  }

  // Shows the window, chooses P and Q in the first row with its scroll bars, and checks it.
  void ChooseThePairInTheFirstRow() {
    ASSERT_TRUE(toolkit.Lifecycle().Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolkit.Window()));
    QCoreApplication::processEvents();  // Activate: the drive list and the rows
    EXPECT_EQ(toolkit.Window().windowTitle(), "Orwend's Quillmere");
    EXPECT_FALSE(Child<QWidget>("txtFileCount").isVisible());

    auto& first = Child<QScrollBar>("VFirst(0)");
    auto& second = Child<QScrollBar>("vSecond(0)");
    EXPECT_EQ(first.maximum(), 2);  // the blank entry, P and Q
    QTest::keyClick(&first, Qt::Key_Down);
    test::ClickPart(second, QStyle::SC_ScrollBarAddLine);
    test::ClickPart(second, QStyle::SC_ScrollBarAddLine);
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>("txtFirst(0)").text(), "P");
    EXPECT_EQ(Child<QLineEdit>("txtSecond(0)").text(), "Q");
    EXPECT_EQ(Child<QLineEdit>("txtFirst(0)").toolTip(), QString::fromStdU16String(p.Text()));

    auto& check = Child<QCheckBox>("chkCompare(0)");
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(5, check.height() / 2));
    EXPECT_TRUE(check.isChecked());
  }

  test::TempFolder work, runtime, p, q;
  // A lock of this test's own: another copy of the program may be running.
  test::ScopedVariable runtimeFolder{"XDG_RUNTIME_DIR", runtime.Path().string()};
  platform::QtToolkit toolkit;
  frmQuillmere form{toolkit};
  test::MessageCatcher catcher;

 private:
  fs::path start_;
};

TEST_F(FrmQuillmereQtTest, RowChosenWithTheScrollBarsIsComparedIntoTheReport) {
  ASSERT_NO_FATAL_FAILURE(ChooseThePairInTheFirstRow());
  auto& check = Child<QCheckBox>("chkCompare(0)");
  QTest::mouseClick(&Child<QPushButton>("btnRunMe"), Qt::LeftButton);
  QCoreApplication::processEvents();

  EXPECT_TRUE(catcher.boxes.empty());
  const std::u16string sep(1, platform::kPathSeparator);
  const std::string report = test::ReadBytes(work.Path() / "Attributes-P-Q.txt");
  for (const std::u16string& line :
       {u"(Not on Q) P:" + sep + u"only-p.txt",
        std::u16string(u"Files on drive P with identical content on drive Q = 1")}) {
    EXPECT_NE(report.find(test::Utf16LeLine(line)), std::string::npos);
  }
  const std::vector<std::u16string> messages = StatusMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front().substr(0, 23), u": Preparing to compare ");
  for (const char16_t* line : {u"Files processed on drive P = 2", u"Files processed on drive Q = 1",
                               u"Files on drive P not on drive Q = 1"}) {
    EXPECT_NE(std::find(messages.begin(), messages.end(), line), messages.end());
  }
  EXPECT_EQ(messages.back().substr(0, 11), u": Finished(");
  // The newest line has been scrolled into view.
  auto& list = Child<QListWidget>("lstStatus");
  const QRect newest = list.visualItemRect(list.item(list.count() - 1));
  EXPECT_GE(newest.top(), 0);
  EXPECT_LE(newest.bottom(), list.viewport()->height());
  EXPECT_EQ(check.text(), QString::fromUtf16(platform::layout::kCompareCaption));
  EXPECT_TRUE(Child<QPushButton>("btnRunMe").isEnabled());

  EXPECT_TRUE(toolkit.Window().grab().save(QUILLMERE_SCREENSHOT_FOLDER "/quillmere-window.png"));

  QTest::mouseClick(&Child<QPushButton>("btnByeBye"), Qt::LeftButton);
  EXPECT_TRUE(toolkit.Lifecycle().Unloaded());
  EXPECT_FALSE(toolkit.Window().isVisible());
}

// The session manager asks the program to save its work (commitDataRequest) while drive P is
// being listed: the run stops at that yield, as it does for Exit.
TEST_F(FrmQuillmereQtTest, EndOfTheSessionDuringARunStopsItAtThatYield) {
  ASSERT_NO_FATAL_FAILURE(ChooseThePairInTheFirstRow());
  // Due at the run's first yield, the first look at the window's events since the click.
  QTimer::singleShot(0, &toolkit.Window(), [this] { EXPECT_TRUE(toolkit.EndSession()); });
  QTest::mouseClick(&Child<QPushButton>("btnRunMe"), Qt::LeftButton);

  EXPECT_TRUE(toolkit.Lifecycle().Unloaded());
  EXPECT_TRUE(catcher.boxes.empty());
  const std::vector<std::u16string> messages = StatusMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].substr(0, 23), u": Preparing to compare ");
  EXPECT_EQ(messages[1], u": Building list of files on drive P.");
  EXPECT_EQ(test::ReadBytes(work.Path() / "Attributes-P-Q.txt"), "\xFF\xFE")
      << "the report's header comes after both lists";
}

}  // namespace
}  // namespace quillmere
