// The window on a real X display (Xvfb, Qt's xcb platform), drawn as the user sees it: every
// caption fits its control in the window's font, whichever caption a row's check box shows,
// and a message box stands in the middle of the screen, or of the window shown. Leaves a
// picture of the window with its rows, "window-captions.png", in the build folder.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/QtToolkit.h"

namespace quillmere::platform {
namespace {

constexpr int kCaptionControls = 2 * kPairRows + layout::kCommandButtons + 2;

// Where a caption ends at the control's own edge: past the check box's indicator and the
// space after it, inside a button's frame, within a label.
int RoomForCaption(const QWidget& widget) {
  const QStyle& style = *widget.style();
  if (qobject_cast<const QCheckBox*>(&widget) != nullptr) {
    return widget.width() - style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) -
           style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
  }
  if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
    return widget.width() - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
  }
  return widget.contentsRect().width();
}

bool HasCaption(const QWidget& widget) {
  return qobject_cast<const QCheckBox*>(&widget) != nullptr ||
         qobject_cast<const QPushButton*>(&widget) != nullptr ||
         qobject_cast<const QLabel*>(&widget) != nullptr;
}

class WindowOnScreenTest : public ::testing::Test {
 protected:
  void ShowWindow() {
    window.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Every caption-bearing control of the window, each caption measured in its own font.
  void ExpectEveryCaptionFits() {
    int measured = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!HasCaption(*widget)) continue;
      const QString caption = widget->property("text").toString();
      SCOPED_TRACE((widget->objectName() + " \"" + caption + "\"").toStdString());
      EXPECT_LE(widget->fontMetrics().horizontalAdvance(caption), RoomForCaption(*widget));
      ++measured;
    }
    EXPECT_EQ(measured, kCaptionControls);
  }

  test::TestApplication application_{"xcb"};
  QtToolkit toolkit;
  MainWindow& window = toolkit.Window();
};

TEST_F(WindowOnScreenTest, EveryCaptionFitsItsControlWhileARowIsProcessedToo) {
  ShowWindow();
  {
    SCOPED_TRACE("as the window opens");
    ExpectEveryCaptionFits();
  }
  // As a comparison captions each row it reaches.
  for (PairRowControls& row : toolkit.Controls().rows) row.chkCompare->SetCaption(u"Processing");
  QCoreApplication::processEvents();
  {
    SCOPED_TRACE("while the rows are processed");
    ExpectEveryCaptionFits();
  }
  const QPixmap picture = window.screen()->grabWindow(window.winId());
  EXPECT_EQ(picture.size(), window.size());
  EXPECT_TRUE(picture.save(QUILLMERE_SCREENSHOT_FOLDER "/window-captions.png"));
}

// Before the window is shown (the "Bye bye!" of a second copy) and over a window the user
// moved to a corner.
TEST_F(WindowOnScreenTest, MessageBoxStandsInTheMiddleOfTheScreenOrOfTheWindowShown) {
  for (const bool windowShown : {false, true}) {
    SCOPED_TRACE(windowShown ? "over the window" : "before the window is shown");
    if (windowShown) {
      ShowWindow();
      window.move(0, 0);
      QCoreApplication::processEvents();
    }
    test::MessageCatcher catcher;
    toolkit.ShowMessage(u"Bye bye!", MessageIcon::Information, u"Quillmere is already running.");
    ASSERT_EQ(catcher.boxes.size(), 1u);
    const QPoint middle =
        windowShown ? window.geometry().center() : window.screen()->availableGeometry().center();
    const QPoint centre = catcher.boxes[0].frame.center();
    EXPECT_LE((centre - middle).manhattanLength(), 2)
        << centre.x() << "," << centre.y() << " for " << middle.x() << "," << middle.y();
  }
}

}  // namespace
}  // namespace quillmere::platform
