// The controls on their widgets: scroll bars stepped by keys and clicks, buttons, check
// boxes, text boxes, the shared enabled, visible and focus states, and the status list.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/QtToolkit.h"

namespace quillmere::platform {
namespace {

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

class QtControlsTest : public test::QtApplicationTest {
 protected:
  QtControlsTest() {
    toolkit.Window().show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&toolkit.Window()));
  }

  // A scroll bar of row 3 over four drive entries, recording the value at each Change.
  ScrollBar& RecordedBar() {
    ScrollBar& bar = *toolkit.Controls().rows[3].VFirst;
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
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(bar.Value(), 1);
}

TEST_F(QtControlsTest, ScrollBarStopsAtItsEndsWithoutAChange) {
  ScrollBar& bar = RecordedBar();
  QScrollBar& widget = WidgetOf(&bar);
  QTest::keyClick(&widget, Qt::Key_Up);
  QTest::keyClick(&widget, Qt::Key_End);
  QTest::keyClick(&widget, Qt::Key_Down);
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

TEST_F(QtControlsTest, SetValueRaisesChangeOnceAndNotForTheSameValue) {
  ScrollBar& bar = RecordedBar();
  bar.SetValue(2);
  bar.SetValue(2);
  bar.SetValue(0);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  EXPECT_EQ(WidgetOf(&bar).value(), 0);
}

TEST_F(QtControlsTest, RangeThatNoLongerHoldsTheValueChangesIt) {
  ScrollBar& bar = RecordedBar();
  bar.SetValue(3);
  bar.SetRange(0, 1);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 1);
  EXPECT_EQ(changes, (std::vector<int>{3, 1}));
  bar.SetRange(0, 5);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(QtControlsTest, ButtonClickRaisesClickUnlessDisabled) {
  Button& button = *toolkit.Controls().btnRunMe;
  int clicks = 0;
  button.OnClick = [&clicks] { ++clicks; };
  QTest::mouseClick(&WidgetOf(&button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(false);
  EXPECT_FALSE(button.Enabled());
  QTest::mouseClick(&WidgetOf(&button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtControlsTest, CheckBoxFollowsTheUserAndTheProgram) {
  CheckBox& box = *toolkit.Controls().rows[13].chkCompare;
  QTest::mouseClick(&WidgetOf(&box), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_FALSE(WidgetOf(&box).isChecked());
  box.SetCaption(u"Finished");
  EXPECT_EQ(WidgetOf(&box).text(), "Finished");
}

TEST_F(QtControlsTest, TextIsKeptAtOnceAndShownAtTheNextPass) {
  TextBox& box = *toolkit.Controls().txtFileCount;
  box.SetText(u"1,234");
  box.SetText(u"1,235");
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

TEST_F(QtControlsTest, EnabledVisibleAndFocusReachTheWidget) {
  PairRowControls& row = toolkit.Controls().rows[5];
  row.txtFirst->SetVisible(false);
  EXPECT_FALSE(row.txtFirst->Visible());
  EXPECT_FALSE(WidgetOf(row.txtFirst).isVisible());
  row.txtFirst->SetVisible(true);
  EXPECT_TRUE(WidgetOf(row.txtFirst).isVisible());

  row.chkCompare->SetEnabled(false);
  EXPECT_FALSE(row.chkCompare->Enabled());
  EXPECT_FALSE(WidgetOf(row.chkCompare).isEnabled());

  row.vSecond->SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(row.vSecond));
  toolkit.Controls().btnByeBye->SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(toolkit.Controls().btnByeBye));
}

TEST_F(QtControlsTest, HiddenWindowKeepsTheControlsOwnVisibility) {
  toolkit.Window().hide();
  EXPECT_TRUE(toolkit.Controls().lblProgress->Visible());
  toolkit.Controls().lblFileCount->SetVisible(false);
  EXPECT_FALSE(toolkit.Controls().lblFileCount->Visible());
}

TEST_F(QtControlsTest, LabelSizedToItsTextFollowsItsCaption) {
  Label& label = *toolkit.Controls().lblFileCount;
  const QWidget& widget = test::Child(toolkit.Window(), "lblFileCount");
  const int width = widget.width();
  label.SetCaption(u"Build list progress, and more");
  EXPECT_GT(widget.width(), width);
  EXPECT_EQ(label.Caption(), u"Build list progress, and more");
}

class StatusListTest : public QtControlsTest {
 protected:
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) list.AddItem(u"line");
  }
  int TopRow() { return widget.indexAt(QPoint(2, 2)).row(); }

  ListBox& list = *toolkit.Controls().lstStatus;
  QListWidget& widget = WidgetOf(&list);
};

TEST_F(StatusListTest, LinesAreCountedInOrder) {
  EXPECT_EQ(list.Count(), 0);
  list.AddItem(u"first");
  list.AddItem(u"");
  list.AddItem(u"\tError Message(5): Access is denied.");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(widget.item(0)->text(), "first");
  EXPECT_EQ(widget.item(2)->text(), "\tError Message(5): Access is denied.");
}

TEST_F(StatusListTest, TopIndexBringsALineToTheTopAsFarAsTheListAllows) {
  AddLines(100);
  list.SetTopIndex(10);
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
  list.SetTopIndex(-1);
  list.SetTopIndex(7);
  QCoreApplication::processEvents();
  EXPECT_EQ(TopRow(), 0);
}

TEST_F(StatusListTest, HorizontalExtentLetsA5000PixelWiderLineScrollIntoView) {
  EXPECT_EQ(list.WidthTwips(), 9120);
  const QString wide(5600 / QFontMetrics(widget.font()).horizontalAdvance('W'), 'W');
  list.AddItem(u"short");
  list.AddItem(wide.toStdU16String());
  list.SetHorizontalExtent(5608);
  QCoreApplication::processEvents();
  QScrollBar& bar = *widget.horizontalScrollBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.maximum(), 5608 - widget.viewport()->width());
  bar.setValue(bar.maximum());
  const QRect line = widget.visualItemRect(widget.item(1));
  EXPECT_EQ(line.right() + 1, widget.viewport()->width());  // the extent's end is in view
  EXPECT_GE(line.width(), QFontMetrics(widget.font()).horizontalAdvance(wide));
}

}  // namespace
}  // namespace quillmere::platform
