// What a comparison shows, as the window's controls show it.
#include "app/WindowView.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Locale.h"
#include "platform/headless/HeadlessToolkit.h"
#include "support/FakeClock.h"

namespace quillmere {
namespace {

class WindowViewTest : public ::testing::Test {
 protected:
  platform::HeadlessToolkit toolkit;
  platform::FormControls& controls = toolkit.Controls();
  test::FakeClock clock;
  std::unique_ptr<platform::Locale> locale = platform::NamedLocale("en-US");
  LineFormat format{clock, *locale};
  WindowView view{toolkit, format, clock};
};

TEST_F(WindowViewTest, TheFileCounterShowsAndHidesBothItsControlsAndGroupsTheCount) {
  for (const bool visible : {true, false}) {
    view.ShowFileCounter(visible);
    EXPECT_EQ(controls.lblFileCount->Visible(), visible);
    EXPECT_EQ(controls.txtFileCount->Visible(), visible);
  }
  // Two counts before a single yield: the later one must win.
  view.SetFileCount(1234566);
  view.SetFileCount(1234567);
  // Shown when the window can show it, at its next yield.
  std::u16string shown;
  // Reading the box from inside the yield proves the text is in place when the window gets its
  // turn to draw, not merely after DoEvents returns.
  toolkit.OnDoEvents = [&] { shown = controls.txtFileCount->Text(); };
  view.DoEvents();
  EXPECT_EQ(shown, u"1,234,567");
}

// The run yields often while a drive is walked: every yield reaches the toolkit, but the
// counter changes at most once an interval, and holds the last count when the walk ends.
TEST_F(WindowViewTest, TheCounterChangesAtMostOnceAnIntervalAndEndsWithTheLastCount) {
  int yields = 0;
  toolkit.OnDoEvents = [&yields] { ++yields; };
  view.ShowFileCounter(true);
  view.SetFileCount(1);
  view.DoEvents();
  EXPECT_EQ(controls.txtFileCount->Text(), u"1");
  view.SetFileCount(2);
  clock.Ticks += kFileCountIntervalMs - 1;
  view.DoEvents();
  EXPECT_EQ(controls.txtFileCount->Text(), u"1") << "within the interval";
  clock.Ticks += 1;
  view.DoEvents();
  EXPECT_EQ(controls.txtFileCount->Text(), u"2") << "once the interval has passed";
  view.SetFileCount(3);
  view.ShowFileCounter(false);
  EXPECT_EQ(controls.txtFileCount->Text(), u"3");
  EXPECT_EQ(yields, 3);
}

TEST_F(WindowViewTest, StatusLinesAreAppendedWithTheLastBroughtIntoView) {
  view.AddStatusLines({u"first"});
  EXPECT_EQ(toolkit.StatusList().TopIndex(), 0);
  view.AddStatusLines({u"second", u"third"});
  EXPECT_EQ(toolkit.StatusList().Items(),
            (std::vector<std::u16string>{u"first", u"second", u"third"}));
  // The top index is that of the last line: 0 after one line, 2 after three.
  EXPECT_EQ(toolkit.StatusList().TopIndex(), 2);
}

TEST_F(WindowViewTest, MessagesGoToAMessageBoxWithoutTheSystemsReason) {
  std::u16string prompt, title;
  platform::MessageIcon icon = platform::MessageIcon::None;
  toolkit.OnMessage = [&](std::u16string_view p, platform::MessageIcon i, std::u16string_view t) {
    prompt = p, icon = i, title = t;
  };
  // The 5 is the system's reason; the whole prompt is compared, so a reason added to it would
  // fail.
  view.ShowMessage({u"Could not create \r\n\r\nx", platform::MessageIcon::Information, u"T", 5});
  EXPECT_EQ(prompt, u"Could not create \r\n\r\nx");
  EXPECT_EQ(icon, platform::MessageIcon::Information);
  EXPECT_EQ(title, u"T");
}

TEST_F(WindowViewTest, DoEventsLetsTheWindowHandleItsEvents) {
  int handled = 0;
  toolkit.OnDoEvents = [&handled] { ++handled; };
  view.DoEvents();
  EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace quillmere
