// The main window as it is built: its frame, the place and size of every control in twips
// at the screen's resolution, the kinds of control and their font.
#include <string>
#include <vector>

#include "WindowTest.h"
#include "platform/FormLayout.h"
#include "platform/win32/window/WideText.h"
#include "support/TestScreen.h"

namespace quillmere::platform {
namespace {

using test::TestScreenPixels;

// Compares the real window with the layout tables, control by control, using window handles and
// plain Win32 queries. ExpectedPlace pairs a control's handle with its rectangle in twips;
// FixedSizeControls builds the list, and the placement test converts each rectangle with
// TestScreenPixels before comparing it with ClientRectOf. The other tests look at the frame, the
// labels sized to their text, window classes and styles, fonts and read-only behaviour. Tests that
// need the window shown or running call Start themselves.
struct ExpectedPlace {
  std::string name;
  HWND control;
  layout::TwipsRect twips;
};

// GetWindowRect answers in screen coordinates, while the layout counts from the parent's client
// area, so both corners are converted. The result does not depend on where the window stands on
// the screen.
RECT ClientRectOf(HWND control) {
  RECT rect{};
  ::GetWindowRect(control, &rect);
  POINT topLeft{rect.left, rect.top};
  POINT bottomRight{rect.right, rect.bottom};
  ::ScreenToClient(::GetParent(control), &topLeft);
  ::ScreenToClient(::GetParent(control), &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Class names are not case-sensitive: Windows answers "Button" for "BUTTON".
bool IsOfClass(HWND window, const wchar_t* className) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return ::lstrcmpiW(name, className) == 0;
}

LONG_PTR StyleOf(HWND window) {
  return ::GetWindowLongPtrW(window, GWL_STYLE);
}

class WindowLayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the check below already uses the toolkit. One inch in
    // twips must come out as the test screen's dots per inch; if it does not, the test stops here
    // and not with a mismatch for every control.
    WindowTest::SetUp();
    ASSERT_EQ(test::kTestDotsPerInch, Toolkit().TwipsToPixelsX(layout::kTwipsPerInch))
        << "the expected pixels assume the test screen";
  }

  // Leaves out lblProgress and lblFileCount, whose size follows their caption and not the layout;
  // they have a test of their own.
  std::vector<ExpectedPlace> FixedSizeControls() {
    std::vector<ExpectedPlace> places;
    for (int i = 0; i < kPairRows; ++i) {
      // The index c is used for the handle, the name and the RowControl value alike, so those
      // three orders must agree. If one were changed alone, controls would be checked against
      // another control's place.
      const auto controls = layout::RowControls(Controls().rows[i]);
      for (int c = 0; c < layout::kRowControls; ++c) {
        places.push_back({std::string(layout::kRowControlNames[c]) + "(" + std::to_string(i) + ")",
                          HandleOf(controls[c]),
                          layout::RowControlRect(static_cast<layout::RowControl>(c), i)});
      }
    }
    for (int b = 0; b < layout::kCommandButtons; ++b) {
      // The same holds for buttons: names, member pointers and CommandButton values are matched by
      // position.
      places.push_back({layout::kButtonNames[b], HandleOf(Controls().*layout::kButtonMembers[b]),
                        layout::ButtonRect(static_cast<layout::CommandButton>(b))});
    }
    places.push_back({"txtFileCount", HandleOf(Controls().txtFileCount), layout::kTxtFileCount});
    places.push_back({"lstStatus", HandleOf(Controls().lstStatus), layout::kLstStatus});
    return places;
  }
};

TEST_F(WindowLayoutTest, ClientAreaIsTheFormsSizeInsideAFixedFrameWithOnlyACloseBox) {
  RECT client{};
  ::GetClientRect(Window(), &client);
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  EXPECT_EQ(TestScreenPixels(layout::kClientWidth), client.right);
  EXPECT_EQ(TestScreenPixels(layout::kClientHeight), client.bottom);

  const LONG_PTR style = StyleOf(Window());
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(u" ", WindowText(Window()));
  EXPECT_FALSE(::IsWindowVisible(Window())) << "hidden until the form has loaded";
}

TEST_F(WindowLayoutTest, WindowIsShownInTheCentreOfTheScreen) {
  Start();
  RECT frame{};
  ::GetWindowRect(Window(), &frame);
  // The tolerance of one pixel covers rounding in the halves: on a screen 1024 wide, a frame 301
  // wide placed at 361 ends at 662, and its middle comes out as 511 against 512.
  EXPECT_NEAR(::GetSystemMetrics(SM_CXSCREEN) / 2, (frame.left + frame.right) / 2, 1);
  EXPECT_NEAR(::GetSystemMetrics(SM_CYSCREEN) / 2, (frame.top + frame.bottom) / 2, 1);
}

TEST_F(WindowLayoutTest, EveryControlStandsAtItsPlaceInTheLayout) {
  for (const ExpectedPlace& place : FixedSizeControls()) {
    SCOPED_TRACE(place.name);
    const RECT rect = ClientRectOf(place.control);
    EXPECT_EQ(TestScreenPixels(place.twips.left), rect.left);
    EXPECT_EQ(TestScreenPixels(place.twips.top), rect.top);
    EXPECT_EQ(TestScreenPixels(place.twips.width), rect.right - rect.left);
    EXPECT_EQ(TestScreenPixels(place.twips.height), rect.bottom - rect.top);
  }
}

TEST_F(WindowLayoutTest, ProgressLabelsStandAtTheirPlaceSizedToTheirCaption) {
  const struct {
    const char* name;
    Label* label;
    layout::TwipsRect twips;
    const char16_t* caption;
  } labels[] = {
      {"lblProgress", Controls().lblProgress, layout::kLblProgress, layout::kProgressCaption},
      {"lblFileCount", Controls().lblFileCount, layout::kLblFileCount, layout::kFileCountCaption},
  };
  for (const auto& row : labels) {
    SCOPED_TRACE(row.name);
    const HWND label = HandleOf(row.label);
    const HDC dc = ::GetDC(label);
    ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring caption = Wide(row.caption);
    SIZE text{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    ::ReleaseDC(label, dc);
    const RECT rect = ClientRectOf(label);
    EXPECT_EQ(TestScreenPixels(row.twips.left), rect.left);
    EXPECT_EQ(TestScreenPixels(row.twips.top), rect.top);
    // The text extent is already in pixels, so it is compared directly, unlike the position, which
    // comes from twips.
    EXPECT_EQ(text.cx, rect.right - rect.left);
    EXPECT_EQ(text.cy, rect.bottom - rect.top);
  }
}

TEST_F(WindowLayoutTest, ControlsAreWin32ControlsOfTheirKind) {
  for (const PairRowControls& row : Controls().rows) {
    const HWND check = HandleOf(row.chkCompare);
    EXPECT_TRUE(IsOfClass(check, L"BUTTON"));
    // Button types are numbers in the low bits and not separate flags, so the type is masked out
    // and compared as a whole. BS_PUSHBUTTON is 0 and could not be found by testing a bit.
    EXPECT_EQ(BS_AUTOCHECKBOX, StyleOf(check) & BS_TYPEMASK);
    for (TextBox* box : {row.txtFirst, row.txtSecond}) {
      EXPECT_TRUE(IsOfClass(HandleOf(box), L"Edit"));
      EXPECT_TRUE(StyleOf(HandleOf(box)) & ES_READONLY);
    }
    for (ScrollBar* bar : {row.VFirst, row.vSecond}) {
      EXPECT_TRUE(IsOfClass(HandleOf(bar), L"ScrollBar"));
      EXPECT_TRUE(StyleOf(HandleOf(bar)) & SBS_VERT);
    }
    EXPECT_TRUE(IsOfClass(HandleOf(row.lblWith), L"Static"));
  }
  for (Button* FormControls::*button : layout::kButtonMembers) {
    EXPECT_EQ(BS_PUSHBUTTON, StyleOf(HandleOf(Controls().*button)) & BS_TYPEMASK);
  }
  const HWND list = HandleOf(Controls().lstStatus);
  EXPECT_TRUE(IsOfClass(list, L"ListBox"));
  // A sorting list box would arrange strings alphabetically when they are added; without the style
  // they stay in the order in which they came.
  EXPECT_FALSE(StyleOf(list) & LBS_SORT);
  EXPECT_TRUE(StyleOf(HandleOf(Controls().txtFileCount)) & ES_READONLY);
}

// Scroll bars show no text and keep no font.
TEST_F(WindowLayoutTest, EveryControlWithTextUsesTheSystemsMessageFont) {
  NONCLIENTMETRICSW metrics{};
  // The size must be filled in before the call, since Windows uses it to tell which form of the
  // structure it was given.
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  std::vector<HWND> controls;
  for (const PairRowControls& row : Controls().rows) {
    for (const HWND control :
         {HandleOf(row.chkCompare), HandleOf(row.txtFirst), HandleOf(row.lblWith)}) {
      controls.push_back(control);
    }
  }
  controls.push_back(HandleOf(Controls().btnRunMe));
  controls.push_back(HandleOf(Controls().lstStatus));
  for (const HWND control : controls) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
    // Face name and height are compared and not the font handles, because two separate font
    // objects can describe the same font.
    EXPECT_STREQ(metrics.lfMessageFont.lfFaceName, font.lfFaceName);
    EXPECT_EQ(metrics.lfMessageFont.lfHeight, font.lfHeight);
  }
}

TEST_F(WindowLayoutTest, TypingIntoATextBoxChangesNothing) {
  Start();
  TextBox* box = Controls().rows[0].txtFirst;
  // ES_READONLY stops the user's typing but not text set by the program, so the box can be given
  // its starting value this way.
  box->SetText(u"C");
  box->SetFocus();
  ::PostMessageW(HandleOf(box), WM_CHAR, L'X', 0);
  ::PostMessageW(HandleOf(box), WM_KEYDOWN, VK_BACK, 0);
  // The key messages were only posted, so they must be dispatched before the text is read; without
  // this the check would pass before the box had seen them.
  YieldUntilQueueEmpty();
  EXPECT_EQ(u"C", box->Text());
}

}  // namespace
}  // namespace quillmere::platform
