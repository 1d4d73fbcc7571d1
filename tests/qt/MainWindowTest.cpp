// The main window's build: every control at its place at 15 twips to the pixel, a window of
// fixed size with a close box only, read-only text boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/FormLayout.h"
#include "platform/qt/QtToolkit.h"
#include "support/TestScreen.h"

namespace quillmere::platform {
namespace {

using test::TestScreenPixels;

// Converts position and size each by itself, so the right and bottom edges follow from the rounded
// values.
QRect Pixels(const layout::TwipsRect& twips) {
  return {TestScreenPixels(twips.left), TestScreenPixels(twips.top), TestScreenPixels(twips.width),
          TestScreenPixels(twips.height)};
}

// GoogleTest makes a new fixture for each test, so each starts with a toolkit and window of its
// own, and a title or text set in one does not reach the next.
class MainWindowTest : public test::QtApplicationTest {
 protected:
  template <class W = QWidget>
  W& Child(const QString& name) {
    return test::Child<W>(toolkit.Window(), name);
  }

  QtToolkit toolkit;
};

// The pixel numbers in the other tests rest on this: an inch is 1440 twips, and 1440 / 96 gives 15
// twips to the pixel.
TEST_F(MainWindowTest, ScreenHas96DotsPerInch) {
  EXPECT_EQ(toolkit.Window().screen()->logicalDotsPerInchX(), test::kTestDotsPerInch);
  EXPECT_EQ(toolkit.Window().screen()->logicalDotsPerInchY(), test::kTestDotsPerInch);
}

TEST_F(MainWindowTest, ClientAreaIsFixedAt9405By6870Twips) {
  const QWidget& window = toolkit.Window();
  // 9405 / 15 = 627 and 6870 / 15 = 458. Equal minimum and maximum sizes below keep the user from
  // resizing the window.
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
  // The available area leaves out panels and docks, so the middle can differ from that of the full
  // screen.
  const QPoint middle = toolkit.Window().screen()->availableGeometry().center();
  const QPoint centre = toolkit.Window().geometry().center();
  // One pixel of slack is needed because QRect::center works in whole pixels: a height of 458 has
  // its true middle between two of them.
  EXPECT_LE((centre - middle).manhattanLength(), 1) << centre.x() << "," << centre.y();
}

TEST_F(MainWindowTest, RowControlsStandAtTheirTwips) {
  // Rows 0 and 6 are the top and bottom of the left column, 7 and 13 those of the right one.
  for (int row : {0, 6, 7, 13}) {
    for (int c = 0; c < layout::kRowControls; ++c) {
      // Gives names such as "VFirst(6)", the control's name with its row in brackets.
      const QString name = QStringLiteral("%1(%2)").arg(layout::kRowControlNames[c]).arg(row);
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(Child(name).geometry(),
                Pixels(layout::RowControlRect(static_cast<layout::RowControl>(c), row)));
    }
  }
}

// The places are written out as numbers here, so a wrong entry in the layout tables shows up,
// which tests that take their expected values from those same tables cannot notice.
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

TEST_F(MainWindowTest, ButtonsStandAtTheirTwips) {
  // The index serves both as the place in kButtonNames and as the CommandButton value, so the two
  // must keep the same order.
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    SCOPED_TRACE(layout::kButtonNames[b]);
    const auto& button = Child<QPushButton>(layout::kButtonNames[b]);
    EXPECT_EQ(button.geometry(), Pixels(layout::ButtonRect(static_cast<layout::CommandButton>(b))));
  }
}

TEST_F(MainWindowTest, ProgressAndStatusStandAtTheirTwips) {
  EXPECT_EQ(Child("txtFileCount").geometry(), Pixels(layout::kTxtFileCount));
  EXPECT_EQ(Child("lstStatus").geometry(), Pixels(layout::kLstStatus));
  const struct {
    const char* name;
    layout::TwipsRect place;
  } labels[] = {{"lblProgress", layout::kLblProgress}, {"lblFileCount", layout::kLblFileCount}};
  for (const auto& row : labels) {
    SCOPED_TRACE(row.name);
    const auto& label = Child<QLabel>(row.name);
    // Only the corner comes from the layout, because the size follows the text and its font.
    EXPECT_EQ(label.pos(), Pixels(row.place).topLeft());
    EXPECT_EQ(label.size(), label.sizeHint());  // sized to its text
  }
}

TEST_F(MainWindowTest, EveryRowHasReadOnlyTextBoxes) {
  for (int row = 0; row < kPairRows; ++row) {
    SCOPED_TRACE(row);
    for (const char* box : {"txtFirst(%1)", "txtSecond(%1)"}) {
      EXPECT_TRUE(Child<QLineEdit>(QString(box).arg(row)).isReadOnly());
    }
  }
  EXPECT_TRUE(Child<QLineEdit>("txtFileCount").isReadOnly());
}

TEST_F(MainWindowTest, TypingIntoADriveBoxChangesNothing) {
  toolkit.Window().show();
  // This is the box as the form uses it. The widget found by name below is the same control seen
  // from Qt, and both must still give the same text after the keys.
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
