// The toolkit around the window: message boxes, the yield, a close from code, what is left
// after unloading, and the program folder.
#include <QTest>

#include "QtTestSupport.h"
#include "platform/Process.h"
#include "platform/qt/QtToolkit.h"
#include "support/RecordingForm.h"

namespace quillmere::platform {
namespace {

class QtToolkitTest : public test::QtApplicationTest {
 protected:
  QtToolkitTest() {
    toolkit.Attach(form);
    toolkit.Window().show();
  }

  QtToolkit toolkit;
  test::Events events;
  test::RecordingForm form{events};
};

TEST_F(QtToolkitTest, MessageBoxShowsPromptTitleAndIconWithOneOkButton) {
  const struct {
    MessageIcon icon;
    QMessageBox::Icon shown;
  } rows[] = {{MessageIcon::Information, QMessageBox::Information},
              {MessageIcon::None, QMessageBox::NoIcon}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.icon));
    test::MessageCatcher catcher;
    toolkit.ShowMessage(u"Bye bye!", row.icon, u"Quillmere is already running.");
    ASSERT_EQ(catcher.boxes.size(), 1u);
    EXPECT_EQ(catcher.boxes[0].text, "Bye bye!");
    EXPECT_EQ(catcher.boxes[0].title, "Quillmere is already running.");
    EXPECT_EQ(catcher.boxes[0].icon, row.shown);
    EXPECT_EQ(catcher.boxes[0].buttons, QMessageBox::Ok);
  }
}

TEST_F(QtToolkitTest, MessageBoxShowsTextAsPlainText) {
  test::MessageCatcher catcher;
  toolkit.ShowMessage(u"<b>x</b>", MessageIcon::None, u"t");
  ASSERT_EQ(catcher.boxes.size(), 1u);
  EXPECT_EQ(catcher.boxes[0].text, "<b>x</b>");
}

TEST_F(QtToolkitTest, MessageBoxShowsWhileTheWindowIsHidden) {
  toolkit.Window().hide();  // as at start-up, before the window is shown
  test::MessageCatcher catcher;
  toolkit.ShowMessage(u"This program requires Windows 2000 or later", MessageIcon::Information,
                      u"Operating system does not support this program");
  ASSERT_EQ(catcher.boxes.size(), 1u);
  EXPECT_EQ(catcher.boxes[0].title, "Operating system does not support this program");
}

TEST_F(QtToolkitTest, DoEventsLetsPendingEventsThrough) {
  bool delivered = false;
  QTimer::singleShot(0, &toolkit.Window(), [&delivered] { delivered = true; });
  toolkit.DoEvents();
  EXPECT_TRUE(delivered);
}

// Code closes the window (Qt itself does when the application is told to quit): no close box.
TEST_F(QtToolkitTest, CloseFromCodeAsksWithProgramAndTerminatesAtOnce) {
  EXPECT_TRUE(toolkit.Window().close());
  EXPECT_TRUE(toolkit.Lifecycle().Unloaded());
  EXPECT_FALSE(toolkit.Window().isVisible());
  EXPECT_EQ(events, (test::Events{"QueryUnload(Program)", "Terminate"}));
}

TEST_F(QtToolkitTest, UnloadedWindowIsClosedAndShowsNoMoreMessageBoxes) {
  toolkit.Unload();
  EXPECT_TRUE(toolkit.Lifecycle().Unloaded());
  EXPECT_FALSE(toolkit.Window().isVisible());
  toolkit.DoEvents();  // still safe after the window has unloaded
  toolkit.Lifecycle().Ended();
  EXPECT_EQ(events, (test::Events{"QueryUnload(Program)", "Terminate"}));
  test::MessageCatcher catcher;
  toolkit.ShowMessage(u"late", MessageIcon::None, u"t");  // returns at once, shows nothing
  EXPECT_TRUE(catcher.boxes.empty());
}

TEST_F(QtToolkitTest, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_EQ(toolkit.ProgramFolder(), ExecutableFolder());
}

}  // namespace
}  // namespace quillmere::platform
