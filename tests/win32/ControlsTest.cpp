// The controls at work: scroll bars stepped by WM_VSCROLL and by the keyboard, values set in
// code, buttons and check boxes clicked, text, the status list's messages, tooltips, and
// the focus when a control is disabled.
#include <string>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "WindowTest.h"
#include "platform/win32/window/WideText.h"

namespace quillmere::platform {
namespace {

class ControlsTest : public WindowTest {
 protected:
  // VFirst(0) with range 0..3 at value, counting its Change events from here.
  ScrollBar& CountedScrollBar(int value) {
    ScrollBar& bar = *Controls().rows[0].VFirst;
    bar.SetRange(0, 3);
    bar.SetValue(value);
    bar.OnChange = [this] { ++changes_; };
    return bar;
  }

  void SendScroll(ScrollBar& bar, WORD request, WORD position = 0) {
    ::SendMessageW(Window(), WM_VSCROLL, MAKEWPARAM(request, position),
                   reinterpret_cast<LPARAM>(HandleOf(&bar)));
  }

  int changes_ = 0;
};

TEST_F(ControlsTest, EveryScrollStepMovesTheValueWithinItsRangeAndRaisesChange) {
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
    changes_ = 0;
    SendScroll(bar, step.request, step.position);
    EXPECT_EQ(step.expected, bar.Value());
    EXPECT_EQ(step.expected, ::GetScrollPos(HandleOf(&bar), SB_CTL)) << "the thumb follows";
    EXPECT_EQ(step.expected != step.start ? 1 : 0, changes_);
  }
}

TEST_F(ControlsTest, SetValueRaisesChangeOnceWhenTheValueChanges) {
  ScrollBar& bar = CountedScrollBar(0);
  bar.SetValue(2);
  EXPECT_EQ(1, changes_);
  bar.SetValue(2);
  EXPECT_EQ(1, changes_);
  bar.SetValue(9);
  EXPECT_EQ(3, bar.Value()) << "kept within the range";
  EXPECT_EQ(2, changes_);
}

TEST_F(ControlsTest, NarrowerRangeMovesTheValueAndRaisesChange) {
  ScrollBar& bar = CountedScrollBar(3);
  bar.SetRange(0, 1);
  EXPECT_EQ(1, bar.Value());
  EXPECT_EQ(1, changes_);
  int min = -1;
  int max = -1;
  ::GetScrollRange(HandleOf(&bar), SB_CTL, &min, &max);
  EXPECT_EQ(0, min);
  EXPECT_EQ(1, max);
  bar.SetRange(0, 5);
  EXPECT_EQ(1, bar.Value());
  EXPECT_EQ(1, changes_) << "a wider range keeps the value";
  EXPECT_EQ(5, bar.Max());
}

TEST_F(ControlsTest, ArrowKeysOnTheFocusedScrollBarStepItInTheYield) {
  Start();
  ScrollBar& bar = CountedScrollBar(0);
  bar.SetFocus();
  ::PostMessageW(HandleOf(&bar), WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageW(HandleOf(&bar), WM_KEYDOWN, VK_DOWN, 0);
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

TEST_F(ControlsTest, ButtonClickRaisesClickUnlessTheButtonIsDisabled) {
  Start();
  int clicks = 0;
  Button& button = *Controls().btnRunMe;
  button.OnClick = [&] { ++clicks; };
  ::SendMessageW(HandleOf(&button), BM_CLICK, 0, 0);
  EXPECT_EQ(1, clicks);
  button.SetEnabled(false);
  EXPECT_FALSE(button.Enabled());
  ::SendMessageW(HandleOf(&button), BM_CLICK, 0, 0);
  ::SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(HandleOf(&button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(HandleOf(&button)));
  EXPECT_EQ(1, clicks);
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

TEST_F(ControlsTest, CheckBoxIsCheckedByAClickAndByCode) {
  Start();
  CheckBox& check = *Controls().rows[3].chkCompare;
  EXPECT_FALSE(check.Checked());
  ::SendMessageW(HandleOf(&check), BM_CLICK, 0, 0);
  EXPECT_TRUE(check.Checked());
  check.SetChecked(false);
  EXPECT_EQ(BST_UNCHECKED, ::SendMessageW(HandleOf(&check), BM_GETCHECK, 0, 0));
  check.SetCaption(u"Processing");
  EXPECT_EQ(u"Processing", check.Caption());
}

TEST_F(ControlsTest, TextBoxKeepsItsTextUnitForUnit) {
  const std::u16string text = u"\u00C4 \u6587 \U0001F600";
  TextBox& box = *Controls().txtFileCount;
  box.SetText(text);
  EXPECT_EQ(text, box.Text());
  EXPECT_EQ(text, WindowText(HandleOf(&box)));
}

TEST_F(ControlsTest, StatusListAddsLinesInTheirOrderAndScrollsToTheLast) {
  ListBox& list = *Controls().lstStatus;
  const std::vector<std::u16string> lines = {u"zebra", u"\tError Message(5): x", u"apple"};
  for (const auto& line : lines) list.AddItem(line);
  const HWND handle = HandleOf(&list);
  ASSERT_EQ(3, ::SendMessageW(handle, LB_GETCOUNT, 0, 0));
  EXPECT_EQ(3, list.Count());
  for (int i = 0; i < 3; ++i) {
    wchar_t item[64] = {};
    ::SendMessageW(handle, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(lines[i], FromWide(item));
  }
  for (int i = 0; i < 60; ++i) list.AddItem(u"line " + FromWide(std::to_wstring(i)));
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

TEST_F(ControlsTest, StatusListKnowsItsWidthAndTakesAHorizontalExtent) {
  ListBox& list = *Controls().lstStatus;
  EXPECT_EQ(9120, list.WidthTwips());
  const int extent = static_cast<int>(Toolkit().TwipsToPixelsX(list.WidthTwips())) + 5000;
  list.SetHorizontalExtent(extent);
  EXPECT_EQ(5608, extent);
  EXPECT_EQ(extent, ::SendMessageW(HandleOf(&list), LB_GETHORIZONTALEXTENT, 0, 0));
  EXPECT_TRUE(::GetWindowLongPtrW(HandleOf(&list), GWL_STYLE) & WS_HSCROLL)
      << "lines wider than the list can be scrolled into view";
}

TEST_F(ControlsTest, EnabledAndVisibleAreTheControlsOwn) {
  TextBox& box = *Controls().txtFileCount;
  EXPECT_TRUE(box.Visible()) << "even while the window is hidden";
  box.SetVisible(false);
  EXPECT_FALSE(box.Visible());
  EXPECT_FALSE(::GetWindowLongPtrW(HandleOf(&box), GWL_STYLE) & WS_VISIBLE);
  box.SetVisible(true);
  EXPECT_TRUE(box.Visible());
  box.SetEnabled(false);
  EXPECT_FALSE(box.Enabled());
  EXPECT_FALSE(::IsWindowEnabled(HandleOf(&box)));
}

TEST_F(ControlsTest, DisablingTheFocusedControlPassesTheFocusOn) {
  Start();
  Button& button = *Controls().btnRunMe;
  button.SetFocus();
  button.SetEnabled(false);
  const HWND focus = ::GetFocus();
  EXPECT_NE(HandleOf(&button), focus);
  EXPECT_TRUE(::IsChild(Window(), focus));
  EXPECT_TRUE(::IsWindowEnabled(focus));
}

// The tooltip window the text box made, found among the windows this thread owns.
HWND ToolTipOf(HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        ::GetClassNameW(window, name, 64);
        if (std::wstring(name) != TOOLTIPS_CLASSW ||
            ::GetWindow(window, GW_OWNER) != search.owner) {
          return TRUE;
        }
        search.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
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
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Window();
  tool.uId = reinterpret_cast<UINT_PTR>(HandleOf(&box));
  tool.lpszText = text;
  ::SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(u"/media/usb", FromWide(text));
  box.SetToolTip(u"/media/disc");
  EXPECT_EQ(1, ::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
  box.SetToolTip({});
  EXPECT_EQ(0, ::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
}

}  // namespace
}  // namespace quillmere::platform
