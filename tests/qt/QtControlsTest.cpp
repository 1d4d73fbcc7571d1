// The controls on their widgets: the controls' contract, and what Qt does its own way:
// scroll bars stepped by keys and clicks, check boxes clicked, text shown at the next pass,
// tips, labels sized to their text, and the status list's scrolling.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/QtToolkit.h"
#include "support/ControlContract.h"

namespace quillmere::platform {
namespace {

// static_cast checks nothing at run time, so these overloads are valid only for controls that a
// QtToolkit made; one from another toolkit would be undefined behaviour.
QScrollBar& WidgetOf(ScrollBar* control) {
  return static_cast<QtScrollBar*>(control)->Widget();
}
QPushButton& WidgetOf(Button* control) {
  return static_cast<QtButton*>(control)->Widget();
}
QCheckBox& WidgetOf(CheckBox* control) {
  return static_cast<QtCheckBox*>(control)->Widget();
}
QLineEdit& WidgetOf(TextBox* control) {
  return static_cast<QtTextBox*>(control)->Widget();
}
QListWidget& WidgetOf(ListBox* control) {
  return static_cast<QtListBox*>(control)->Widget();
}

// The toolkit for the controls' contract.
class QtUnderTest {
 public:
  platform::Toolkit& Toolkit() { return toolkit_; }
  void ShowWindow() {
    toolkit_.Window().show();
    // Qt reports a focus widget only while one of the application's windows is active, so HasFocus
    // would fail if the tests went on before this.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&toolkit_.Window()));
  }
  void Press(Button& button) { QTest::mouseClick(&WidgetOf(&button), Qt::LeftButton); }
  template <class Control>
  bool HasFocus(Control& control) {
    return QApplication::focusWidget() == &WidgetOf(&control);
  }
  // Reads the lines back from the Qt widget rather than through ListBox, so a line that is
  // recorded but never displayed is noticed.
  std::vector<std::u16string> Lines(ListBox& list) {
    const QListWidget& widget = WidgetOf(&list);
    std::vector<std::u16string> lines;
    for (int i = 0; i < widget.count(); ++i) {
      lines.push_back(widget.item(i)->text().toStdU16String());
    }
    return lines;
  }
  double DotsPerInchX() { return QGuiApplication::primaryScreen()->logicalDotsPerInchX(); }

 private:
  // Must stay declared before toolkit_: widgets need a QApplication when they are built, and
  // members are destroyed in reverse order, so the widgets go first.
  test::TestApplication application_;
  QtToolkit toolkit_;
};

class QtControlsTest : public test::QtApplicationTest {
 protected:
  QtControlsTest() {
    toolkit.Window().show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&toolkit.Window()));
  }

  // A scroll bar of row 3 over four drive entries, recording the value at each Change.
  ScrollBar& RecordedBar() {
    ScrollBar& bar = *toolkit.Controls().rows[3].VFirst;
    // The range is set before the handler is attached, so nothing SetRange does can land in
    // changes.
    bar.SetRange(0, 3);
    bar.OnChange = [this, &bar] { changes.push_back(bar.Value()); };
    return bar;
  }

  QtToolkit toolkit;
  std::vector<int> changes;
};

TEST_F(QtControlsTest, ArrowKeysStepTheScrollBarDownArrowAddsOne) {
  ScrollBar& bar = RecordedBar();
  QScrollBar& widget = WidgetOf(&bar);
  QTest::keyClick(&widget, Qt::Key_Down);
  QTest::keyClick(&widget, Qt::Key_Down);
  QTest::keyClick(&widget, Qt::Key_Up);
  // From 0, Down gives 1, Down gives 2 and Up gives 1, with one Change for each key.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(bar.Value(), 1);
}

TEST_F(QtControlsTest, ScrollBarStopsAtItsEndsWithoutAChange) {
  ScrollBar& bar = RecordedBar();
  QScrollBar& widget = WidgetOf(&bar);
  QTest::keyClick(&widget, Qt::Key_Up);
  QTest::keyClick(&widget, Qt::Key_End);
  QTest::keyClick(&widget, Qt::Key_Down);
  // Up at 0 and Down at 3 change nothing, while End jumps from 0 to 3 in a single Change, which
  // leaves one entry for three keys.
  EXPECT_EQ(changes, (std::vector<int>{3}));
}

TEST_F(QtControlsTest, ClickingTheArrowsStepsByOne) {
  ScrollBar& bar = RecordedBar();
  QScrollBar& widget = WidgetOf(&bar);
  test::ClickPart(widget, QStyle::SC_ScrollBarAddLine);
  test::ClickPart(widget, QStyle::SC_ScrollBarAddLine);
  test::ClickPart(widget, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(QtControlsTest, CheckBoxIsToggledByTheUsersClick) {
  CheckBox& box = *toolkit.Controls().rows[13].chkCompare;
  // A point near the left edge, where the indicator is drawn. Without a point mouseClick aims at
  // the widget's middle, which may lie beyond the part of a check box that reacts to clicks.
  QTest::mouseClick(&WidgetOf(&box), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(box.Checked());
  QTest::mouseClick(&WidgetOf(&box), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_FALSE(box.Checked());
}

TEST_F(QtControlsTest, TextIsKeptAtOnceAndShownAtTheNextPass) {
  TextBox& box = *toolkit.Controls().txtFileCount;
  box.SetText(u"1,234");
  box.SetText(u"1,235");
  // Checked before any event has run: the control answers with the newest text even though the
  // widget may still show an older one.
  EXPECT_EQ(box.Text(), u"1,235");
  QCoreApplication::processEvents();
  EXPECT_EQ(WidgetOf(&box).text(), "1,235");
}

TEST_F(QtControlsTest, DriveBoxShowsItsTip) {
  TextBox& box = *toolkit.Controls().rows[0].txtSecond;
  box.SetToolTip(u"/media/usb stick");
  EXPECT_EQ(WidgetOf(&box).toolTip(), "/media/usb stick");
  box.SetToolTip(u"");
  EXPECT_TRUE(WidgetOf(&box).toolTip().isEmpty());
}

TEST_F(QtControlsTest, LabelSizedToItsTextFollowsItsCaption) {
  Label& label = *toolkit.Controls().lblFileCount;
  const QWidget& widget = test::Child(toolkit.Window(), "lblFileCount");
  const int width = widget.width();
  label.SetCaption(u"Build list progress, and more");
  // No events are processed in between, so the label has to resize within SetCaption itself.
  EXPECT_GT(widget.width(), width);
  EXPECT_EQ(label.Caption(), u"Build list progress, and more");
}

class StatusListTest : public QtControlsTest {
 protected:
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) list.AddItem(u"line");
  }
  // The point is in viewport coordinates, just inside the first visible line. An empty list has no
  // item there and gives -1.
  int TopRow() { return widget.indexAt(QPoint(2, 2)).row(); }

  // Initialised after the base fixture has built the toolkit; widget is derived from list, so list
  // has to come first.
  ListBox& list = *toolkit.Controls().lstStatus;
  QListWidget& widget = WidgetOf(&list);
};

TEST_F(StatusListTest, TopIndexBringsALineToTheTopAsFarAsTheListAllows) {
  AddLines(100);
  list.SetTopIndex(10);
  // Item views put off their layout, so the position is read only once pending events have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(TopRow(), 10);

  list.SetTopIndex(list.Count() - 1);
  QCoreApplication::processEvents();
  EXPECT_GT(TopRow(), 50);
  EXPECT_LT(TopRow(), 99);  // the last line stands at the bottom: the list scrolls no further
  EXPECT_TRUE(widget.viewport()->rect().contains(widget.visualItemRect(widget.item(99))));
}

TEST_F(StatusListTest, TopIndexBeyondTheListIsIgnored) {
  AddLines(3);
  // Valid indices here are 0 to 2, so one call falls below the range and the other beyond it.
  list.SetTopIndex(-1);
  list.SetTopIndex(7);
  QCoreApplication::processEvents();
  EXPECT_EQ(TopRow(), 0);
}

TEST_F(StatusListTest, HorizontalExtentLetsA5000PixelWiderLineScrollIntoView) {
  // Whole pixels per letter would add up past 5600 in a font whose letters have fractional
  // widths.
  const QString wide(static_cast<int>(5600 / QFontMetricsF(widget.font()).horizontalAdvance('W')),
                     'W');
  list.AddItem(u"short");
  list.AddItem(wide.toStdU16String());
  list.SetHorizontalExtent(5608);
  QCoreApplication::processEvents();
  QScrollBar& bar = *widget.horizontalScrollBar();
  EXPECT_TRUE(bar.isVisible());
  // The bar's maximum is the part of the extent that does not fit: with a viewport 200 pixels wide
  // it would be 5408.
  EXPECT_EQ(bar.maximum(), 5608 - widget.viewport()->width());
  bar.setValue(bar.maximum());
  const QRect line = widget.visualItemRect(widget.item(1));
  // QRect::right() is left + width - 1, so the edge just past the line is one further.
  EXPECT_EQ(line.right() + 1, widget.viewport()->width());  // the extent's end is in view
  EXPECT_GE(line.width(), QFontMetrics(widget.font()).horizontalAdvance(wide));
}

}  // namespace
}  // namespace quillmere::platform

namespace quillmere::test {
QUILLMERE_CONTROL_CONTRACTS(Qt, platform::QtUnderTest);
}  // namespace quillmere::test
