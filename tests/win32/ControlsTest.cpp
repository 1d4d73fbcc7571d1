// The controls at work: the controls' contract, and what the Win32 controls do their own way:
// scroll bars stepped by WM_VSCROLL and by the keyboard, the Tab and Enter keys, clicks,
// the status list's messages, tooltips, and the focus when a control is disabled.
#include <string>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "WindowTest.h"
#include "platform/win32/window/WideText.h"
#include "support/ControlContract.h"

namespace quillmere::platform {
namespace {

// Passes of the window's messages, some milliseconds apart, that a test waits at most.
constexpr int kMostPasses = 200;
// With kMostPasses at 200, a wait sleeps for about 200 * 5 = 1000 ms before the expectation after
// it decides the test.
constexpr DWORD kPassMs = 5;

// The toolkit for the controls' contract.
class Win32UnderTest {
 public:
  Win32UnderTest() { EXPECT_TRUE(toolkit_->Created()); }
  // The toolkit is reset here rather than left to member destruction, which comes after this body:
  // messages that its end leaves in the thread's queue would otherwise reach the next test.
  ~Win32UnderTest() {
    toolkit_.reset();
    DiscardWaitingMessages();
  }

  platform::Toolkit& Toolkit() { return *toolkit_; }
  // A failed ASSERT only returns from this function, so the caller goes on, with the failure
  // recorded.
  void ShowWindow() {
    ASSERT_TRUE(toolkit_->Start(form_));
    ASSERT_EQ(toolkit_->WindowHandle(), ::GetActiveWindow());
  }
  // BM_CLICK is sent, not posted, so the click has been handled by the time Press returns.
  void Press(Button& button) { ::SendMessageW(HandleOf(&button), BM_CLICK, 0, 0); }
  bool HasFocus(Control& control) { return ::GetFocus() == HandleOf(&control); }
  std::vector<std::u16string> Lines(ListBox& list) {
    const HWND handle = HandleOf(&list);
    std::vector<std::u16string> lines;
    const LRESULT count = ::SendMessageW(handle, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      // LB_GETTEXTLEN leaves out the terminating null, but LB_GETTEXT writes one; it lands on the
      // string's own terminator, so the length is right as it stands.
      std::wstring line(::SendMessageW(handle, LB_GETTEXTLEN, i, 0), L'\0');
      ::SendMessageW(handle, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
      lines.push_back(FromWide(line));
    }
    return lines;
  }
  double DotsPerInchX() {
    const HDC screen = ::GetDC(nullptr);
    const int dotsPerInch = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dotsPerInch;
  }

 private:
  // The order of these members matters: form_ keeps a reference to events_, and the toolkit is
  // given form_, so the toolkit is declared last and goes first.
  test::Events events_;
  test::RecordingForm form_{events_};
  std::unique_ptr<Win32Toolkit> toolkit_ = std::make_unique<Win32Toolkit>();
};

class ControlsTest : public WindowTest {
 protected:
  // VFirst(0) with range 0..3 at value, counting its Change events from here.
  ScrollBar& CountedScrollBar(int value) {
    ScrollBar& bar = *Controls().rows[0].VFirst;
    bar.SetRange(0, 3);
    bar.SetValue(value);
    // Attached after the range and value are set, so that a first call does not count its own
    // setup. On a later call the earlier handler is still in place, so a test that calls this
    // again must zero changes_ afterwards.
    bar.OnChange = [this] { ++changes_; };
    return bar;
  }

  // A scroll bar control reports to its parent, so the message goes to the window, with the
  // request in the low word, the thumb's position in the high word and the bar's handle in lParam.
  void SendScroll(ScrollBar& bar, WORD request, WORD position = 0) {
    ::SendMessageW(Window(), WM_VSCROLL, MAKEWPARAM(request, position),
                   reinterpret_cast<LPARAM>(HandleOf(&bar)));
  }

  int changes_ = 0;
};

TEST_F(ControlsTest, EveryScrollStepMovesTheValueWithinItsRangeAndRaisesChange) {
  // Only the two thumb requests carry a position. A page is one step here, as a line is: page down
  // takes 1 to 2.
  const struct {
    const char* name;
    WORD request;
    WORD position;
    int start;
    int expected;
  } steps[] = {
      {"line down", SB_LINEDOWN, 0, 0, 1},
      {"line down at the end", SB_LINEDOWN, 0, 3, 3},
      {"line up", SB_LINEUP, 0, 2, 1},
      {"line up at the start", SB_LINEUP, 0, 0, 0},
      {"page down", SB_PAGEDOWN, 0, 1, 2},
      {"page up", SB_PAGEUP, 0, 1, 0},
      {"thumb position", SB_THUMBPOSITION, 2, 0, 2},
      {"thumb track", SB_THUMBTRACK, 3, 1, 3},
      {"top", SB_TOP, 0, 2, 0},
      {"bottom", SB_BOTTOM, 0, 1, 3},
      {"end of scroll", SB_ENDSCROLL, 0, 1, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ScrollBar& bar = CountedScrollBar(step.start);
    // Zeroed only now, because from the second step on CountedScrollBar sets the value with the
    // previous step's handler attached.
    changes_ = 0;
    SendScroll(bar, step.request, step.position);
    EXPECT_EQ(step.expected, bar.Value());
    EXPECT_EQ(step.expected, ::GetScrollPos(HandleOf(&bar), SB_CTL)) << "the thumb follows";
    // A request that leaves the value alone must stay silent: line down at 3 raises nothing, while
    // top from 2 raises one Change, not one for each unit moved.
    EXPECT_EQ(step.expected != step.start ? 1 : 0, changes_);
  }
}

TEST_F(ControlsTest, RangeAndValueSetInCodeReachTheControl) {
  ScrollBar& bar = CountedScrollBar(3);
  // The value 3 lies outside the new range, so it must be pulled back to 1, in the control too.
  bar.SetRange(0, 1);
  // Neither -1 is an expected bound, so a call that fills in nothing cannot pass.
  int min = -1;
  int max = -1;
  ::GetScrollRange(HandleOf(&bar), SB_CTL, &min, &max);
  EXPECT_EQ(0, min);
  EXPECT_EQ(1, max);
  EXPECT_EQ(1, ::GetScrollPos(HandleOf(&bar), SB_CTL));
  bar.SetValue(0);
  EXPECT_EQ(0, ::GetScrollPos(HandleOf(&bar), SB_CTL));
}

TEST_F(ControlsTest, ArrowKeysOnTheFocusedScrollBarStepItInTheYield) {
  Start();
  ScrollBar& bar = CountedScrollBar(0);
  bar.SetFocus();
  ::PostMessageW(HandleOf(&bar), WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageW(HandleOf(&bar), WM_KEYDOWN, VK_DOWN, 0);
  // The keys are posted, so the bar moves only when the yield takes them from the queue. The count
  // runs on through the test: two steps down, then a third change for the step up.
  YieldUntil([&] { return changes_ == 2; });
  EXPECT_EQ(2, bar.Value());
  ::PostMessageW(HandleOf(&bar), WM_KEYDOWN, VK_UP, 0);
  YieldUntil([&] { return changes_ == 3; });
  EXPECT_EQ(1, bar.Value());
}

TEST_F(ControlsTest, TabMovesTheFocusToTheNextControlThatTakesIt) {
  Start();
  const PairRowControls& row = Controls().rows[0];
  row.chkCompare->SetFocus();
  ::PostMessageW(HandleOf(row.chkCompare), WM_KEYDOWN, VK_TAB, 0);
  YieldUntil([&] { return ::GetFocus() != HandleOf(row.chkCompare); });
  EXPECT_EQ(HandleOf(row.VFirst), ::GetFocus()) << "the read-only box is passed over";
}

// Another program may send the notification itself.
TEST_F(ControlsTest, DisabledButtonIgnoresAClickNotifiedToItsWindow) {
  Start();
  int clicks = 0;
  Button& button = *Controls().btnRunMe;
  button.OnClick = [&] { ++clicks; };
  // A disabled button sends no click of its own, but the WM_COMMAND below goes straight to the
  // window, so the window's handling has to look at the button's state.
  button.SetEnabled(false);
  ::SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(HandleOf(&button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(HandleOf(&button)));
  EXPECT_EQ(0, clicks);
}

TEST_F(ControlsTest, EnterPressesTheFocusedButton) {
  Start();
  int clicks = 0;
  Button& button = *Controls().btnSelectAll;
  button.OnClick = [&] { ++clicks; };
  button.SetFocus();
  ::PostMessageW(HandleOf(&button), WM_KEYDOWN, VK_RETURN, 0);
  YieldUntil([&] { return clicks == 1; });
  EXPECT_EQ(1, clicks);
}

TEST_F(ControlsTest, CheckBoxIsToggledByAClick) {
  Start();
  CheckBox& check = *Controls().rows[3].chkCompare;
  ::SendMessageW(HandleOf(&check), BM_CLICK, 0, 0);
  EXPECT_TRUE(check.Checked());
  ::SendMessageW(HandleOf(&check), BM_CLICK, 0, 0);
  EXPECT_FALSE(check.Checked());
}

TEST_F(ControlsTest, StatusListScrollsALineToTheTopAndTheLastIntoView) {
  ListBox& list = *Controls().lstStatus;
  const HWND handle = HandleOf(&list);
  for (int i = 0; i < 63; ++i) list.AddItem(u"line " + FromWide(std::to_wstring(i)));
  list.SetTopIndex(10);
  EXPECT_EQ(10, ::SendMessageW(handle, LB_GETTOPINDEX, 0, 0));
  list.SetTopIndex(list.Count() - 1);
  RECT client{};
  RECT last{};
  ::GetClientRect(handle, &client);
  ::SendMessageW(handle, LB_GETITEMRECT, list.Count() - 1, reinterpret_cast<LPARAM>(&last));
  EXPECT_GE(last.top, client.top);
  EXPECT_LE(last.bottom, client.bottom) << "the newest line is in view";
}

// Lines that come together are drawn together: the list's scroll bar takes them in at the
// next pass of the window's messages, not line by line.
TEST_F(ControlsTest, StatusListTakesTheLinesThatCameInAtTheNextPassOfTheMessages) {
  Start();
  ListBox& list = *Controls().lstStatus;
  const HWND handle = HandleOf(&list);
  const auto scrollBar = [handle] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    ::GetScrollInfo(handle, SB_VERT, &info);
    return info;
  };
  const int lastBefore = scrollBar().nMax;
  for (int i = 0; i < 40; ++i) list.AddItem(u"line " + FromWide(std::to_wstring(i)));
  list.SetTopIndex(list.Count() - 1);
  // The lines are already in the list, but no messages have been passed since, so the scroll bar
  // must still show its old range.
  EXPECT_EQ(lastBefore, scrollBar().nMax) << "the list is not drawn for each line";
  // The range's maximum is the index of the last line, hence Count() - 1. The loop ends as soon as
  // it is reached, and the expectations below catch a wait that ran out.
  for (int pass = 0; pass < kMostPasses && scrollBar().nMax != list.Count() - 1; ++pass) {
    Toolkit().DoEvents();
    ::Sleep(kPassMs);
  }
  EXPECT_EQ(list.Count() - 1, scrollBar().nMax);
  EXPECT_EQ(::SendMessageW(handle, LB_GETTOPINDEX, 0, 0), scrollBar().nPos)
      << "the scroll bar stands at the newest lines";
}

TEST_F(ControlsTest, StatusListTakesAHorizontalExtent) {
  ListBox& list = *Controls().lstStatus;
  const int extent = static_cast<int>(Toolkit().TwipsToPixelsX(list.WidthTwips())) + 5000;
  list.SetHorizontalExtent(extent);
  // Pins the list's width on the test screen as well: 5608 - 5000 = 608 pixels.
  EXPECT_EQ(5608, extent);
  EXPECT_EQ(extent, ::SendMessageW(HandleOf(&list), LB_GETHORIZONTALEXTENT, 0, 0));
  EXPECT_TRUE(::GetWindowLongPtrW(HandleOf(&list), GWL_STYLE) & WS_HSCROLL)
      << "lines wider than the list can be scrolled into view";
}

TEST_F(ControlsTest, DisablingTheFocusedControlPassesTheFocusOn) {
  Start();
  Button& button = *Controls().btnRunMe;
  button.SetFocus();
  button.SetEnabled(false);
  const HWND focus = ::GetFocus();
  // Which control gets the focus is left open; it must be another enabled child of the window. No
  // focus at all fails too, since IsChild is false for a null handle.
  EXPECT_NE(HandleOf(&button), focus);
  EXPECT_TRUE(::IsChild(Window(), focus));
  EXPECT_TRUE(::IsWindowEnabled(focus));
}

struct ToolTipSearch {
  HWND owner;
  HWND found;
};

// For EnumThreadWindows: the search's found, and the end, at a tooltip window of its owner. A
// function of its own, as a lambda has no stdcall form for 32-bit Windows.
BOOL CALLBACK FindToolTip(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<ToolTipSearch*>(data);
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  // A tooltip is a popup owned by the window, not its child, so it is told by its class and owner.
  // TRUE goes on to the next window, FALSE ends the enumeration.
  if (std::wstring(name) != TOOLTIPS_CLASSW || ::GetWindow(window, GW_OWNER) != search.owner) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// The tooltip window the text box made, found among the windows this thread owns.
HWND ToolTipOf(HWND owner) {
  // found stays null when no window matches, which the caller has to check.
  ToolTipSearch search{owner, nullptr};
  ::EnumThreadWindows(::GetCurrentThreadId(), FindToolTip, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(ControlsTest, ToolTipShowsTheHintUntilItIsCleared) {
  TextBox& box = *Controls().rows[0].txtFirst;
  box.SetToolTip(u"/media/usb");
  const HWND tip = ToolTipOf(Window());
  ASSERT_NE(nullptr, tip);
  ASSERT_EQ(1, ::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
  wchar_t text[80] = {};
  TTTOOLINFOW tool{};
  // The size without the structure's last field, which common controls before version 6 do not
  // know; they reject the full size.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Window();
  // The tooltip looks a tool up by hwnd and uId together; this one goes by the text box's own
  // handle.
  tool.uId = reinterpret_cast<UINT_PTR>(HandleOf(&box));
  tool.lpszText = text;
  ::SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(u"/media/usb", FromWide(text));
  box.SetToolTip(u"/media/disc");
  // A new hint replaces the text of the same tool; a second tool would make this 2. The empty hint
  // below removes the tool altogether.
  EXPECT_EQ(1, ::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
  box.SetToolTip({});
  EXPECT_EQ(0, ::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
}

}  // namespace
}  // namespace quillmere::platform

namespace quillmere::test {
QUILLMERE_CONTROL_CONTRACTS(Win32, platform::Win32UnderTest);
}  // namespace quillmere::test
