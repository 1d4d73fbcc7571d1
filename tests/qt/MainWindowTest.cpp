// The main window's build: every control at its place at 15 twips to the pixel, the
// captions, a window of fixed size with a close box only, read-only text boxes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "QtTestSupport.h"
#include "platform/FormLayout.h"
#include "platform/qt/QtToolkit.h"

namespace quillmere::platform {
namespace {

constexpr double kTwipsPerPixel = 15;

QRect Pixels(const layout::TwipsRect& twips) {
  const auto px = [](int t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); };
  return {px(twips.left), px(twips.top), px(twips.width), px(twips.height)};
}

class MainWindowTest : public test::QtApplicationTest {
 protected:
  template <class W = QWidget>
  W& Child(const QString& name) {
    return test::Child<W>(toolkit.Window(), name);
  }

  QtToolkit toolkit;
};

TEST_F(MainWindowTest, ScreenHas96DotsPerInch) {
  EXPECT_EQ(toolkit.Window().screen()->logicalDotsPerInchX(), 96);
  EXPECT_EQ(toolkit.Window().screen()->logicalDotsPerInchY(), 96);
}

TEST_F(MainWindowTest, ClientAreaIsFixedAt9405By6870Twips) {
  const QWidget& window = toolkit.Window();
  EXPECT_EQ(window.size(), QSize(627, 458));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.minimumSize(), QSize(627, 458));
}

TEST_F(MainWindowTest, WindowHasACloseBoxOnly) {
  const Qt::WindowFlags flags = toolkit.Window().windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, DesignCaptionIsASpaceUntilTheTitleIsSet) {
  EXPECT_EQ(toolkit.Window().windowTitle(), " ");
  toolkit.SetTitle(u"Orwend's Quillmere");
  EXPECT_EQ(toolkit.Window().windowTitle(), "Orwend's Quillmere");
}

TEST_F(MainWindowTest, WindowOpensInTheMiddleOfTheScreen) {
  toolkit.Window().ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolkit.Window()));
  const QPoint middle = toolkit.Window().screen()->availableGeometry().center();
  const QPoint centre = toolkit.Window().geometry().center();
  EXPECT_LE((centre - middle).manhattanLength(), 1) << centre.x() << "," << centre.y();
}

TEST_F(MainWindowTest, RowControlsStandAtTheirTwips) {
  const char* const names[] = {"chkCompare", "txtFirst",  "VFirst",
                               "lblWith",    "txtSecond", "vSecond"};
  for (int row : {0, 6, 7, 13}) {
    for (int c = 0; c < layout::kRowControls; ++c) {
      const QString name = QStringLiteral("%1(%2)").arg(names[c]).arg(row);
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(Child(name).geometry(),
                Pixels(layout::RowControlRect(static_cast<layout::RowControl>(c), row)));
    }
  }
}

TEST_F(MainWindowTest, KnownPlacesInPixels) {
  const struct {
    const char* name;
    QRect place;
  } rows[] = {
      {"chkCompare(0)", {8, 14, 73, 13}},  {"VFirst(6)", {120, 158, 17, 19}},
      {"vSecond(13)", {480, 158, 17, 19}}, {"txtFirst(7)", {360, 14, 33, 19}},
      {"btnRunMe", {512, 152, 105, 25}},   {"txtFileCount", {285, 186, 161, 19}},
      {"lstStatus", {9, 208, 608, 238}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Child(row.name).geometry(), row.place);
  }
}

TEST_F(MainWindowTest, ButtonsStandAtTheirTwipsWithTheirCaptions) {
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"btnClearAll", "Clear All"},
                 {"btnSelectAll", "Select All"},
                 {"btnRefreshDriveList", "Update Drive List"},
                 {"btnByeBye", "Exit"},
                 {"btnRunMe", "Compare Drives"}};
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    SCOPED_TRACE(buttons[b].name);
    const auto& button = Child<QPushButton>(buttons[b].name);
    EXPECT_EQ(button.geometry(), Pixels(layout::ButtonRect(static_cast<layout::CommandButton>(b))));
    EXPECT_EQ(button.text(), buttons[b].caption);
  }
  EXPECT_EQ(toolkit.Controls().btnByeBye->Caption(), u"Exit");
}

TEST_F(MainWindowTest, ProgressAndStatusStandAtTheirTwips) {
  EXPECT_EQ(Child("txtFileCount").geometry(), Pixels(layout::kTxtFileCount));
  EXPECT_EQ(Child("lstStatus").geometry(), Pixels(layout::kLstStatus));
  const struct {
    const char* name;
    layout::TwipsRect place;
    const char* caption;
  } labels[] = {{"lblProgress", layout::kLblProgress, "Progress"},
                {"lblFileCount", layout::kLblFileCount, "Build list progress"}};
  for (const auto& row : labels) {
    SCOPED_TRACE(row.name);
    const auto& label = Child<QLabel>(row.name);
    EXPECT_EQ(label.text(), row.caption);
    EXPECT_EQ(label.pos(), Pixels(row.place).topLeft());
    EXPECT_EQ(label.size(), label.sizeHint());  // sized to its text
  }
}

TEST_F(MainWindowTest, EveryRowHasItsCaptionsAndReadOnlyTextBoxes) {
  for (int row = 0; row < kPairRows; ++row) {
    SCOPED_TRACE(row);
    const PairRowControls& controls = toolkit.Controls().rows[row];
    EXPECT_EQ(controls.chkCompare->Caption(), u"Compare");
    EXPECT_EQ(controls.lblWith->Caption(), u"with");
    EXPECT_EQ(Child<QCheckBox>(QStringLiteral("chkCompare(%1)").arg(row)).text(), "Compare");
    EXPECT_EQ(Child<QLabel>(QStringLiteral("lblWith(%1)").arg(row)).text(), "with");
    for (const char* box : {"txtFirst(%1)", "txtSecond(%1)"}) {
      EXPECT_TRUE(Child<QLineEdit>(QString(box).arg(row)).isReadOnly());
    }
  }
  EXPECT_TRUE(Child<QLineEdit>("txtFileCount").isReadOnly());
}

TEST_F(MainWindowTest, TypingIntoADriveBoxChangesNothing) {
  toolkit.Window().show();
  TextBox& box = *toolkit.Controls().rows[0].txtFirst;
  box.SetText(u"C");
  QCoreApplication::processEvents();
  auto& widget = Child<QLineEdit>("txtFirst(0)");
  QTest::keyClicks(&widget, "D");
  QTest::keyClick(&widget, Qt::Key_Backspace);
  EXPECT_EQ(widget.text(), "C");
  EXPECT_EQ(box.Text(), u"C");
}

}  // namespace
}  // namespace quillmere::platform
