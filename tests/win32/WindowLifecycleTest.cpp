// The form's events over the window's life: Load and the first activation, the close box,
// the program's own unload (also from within a yield), the end of the session, Terminate.
#include <string>
#include <vector>

#include "WindowTest.h"

namespace quillmere::platform {
namespace {

using Events = std::vector<std::string>;

class WindowLifecycleTest : public WindowTest {};

TEST_F(WindowLifecycleTest, LoadComesBeforeTheWindowIsShownAndActivateAfter) {
  bool visibleAtLoad = true;
  form_.onActivate = [&] { visibleAtLoad = false; };
  Start();
  EXPECT_EQ((Events{"Load", "Activate"}), form_.events);
  EXPECT_TRUE(::IsWindowVisible(Window()));
  EXPECT_FALSE(visibleAtLoad);
}

TEST_F(WindowLifecycleTest, ComingBackToTheWindowIsNoNewActivation) {
  Start();
  const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ::SetActiveWindow(other);
  ASSERT_EQ(other, ::GetActiveWindow());
  ::SetActiveWindow(Window());
  ASSERT_EQ(Window(), ::GetActiveWindow());
  ::DestroyWindow(other);
  EXPECT_EQ((Events{"Load", "Activate"}), form_.events);
}

TEST_F(WindowLifecycleTest, FocusComesBackToTheControlThatHadIt) {
  Start();
  Controls().rows[4].vSecond->SetFocus();
  const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ::SetActiveWindow(other);
  ::SetActiveWindow(Window());
  ::DestroyWindow(other);
  EXPECT_EQ(HandleOf(Controls().rows[4].vSecond), ::GetFocus());
}

TEST_F(WindowLifecycleTest, RefusedLoadEndsAtOnceWithTerminate) {
  form_.loadAnswer = false;
  EXPECT_FALSE(Toolkit().Start(form_));
  EXPECT_EQ((Events{"Load", "Terminate"}), form_.events);
  EXPECT_FALSE(::IsWindowVisible(Window()));
}

TEST_F(WindowLifecycleTest, CloseBoxAsksQueryUnloadAndARefusalKeepsTheWindow) {
  form_.refused = {UnloadReason::CloseBox};
  Start();
  ::SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ::SendMessageW(Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(CloseBox)", "QueryUnload(CloseBox)"}),
            form_.events);
  EXPECT_TRUE(::IsWindowVisible(Window()));
}

TEST_F(WindowLifecycleTest, AllowedCloseEndsTheProgramWithOneTerminate) {
  Start();
  ::PostMessageW(Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(CloseBox)", "Terminate"}), form_.events);
  EXPECT_EQ(nullptr, Window());
}

TEST_F(WindowLifecycleTest, UnloadAsksWithProgramAndEndsTheProgramWithOneTerminate) {
  Start();
  Controls().btnByeBye->OnClick = [&] {
    Toolkit().Unload();
    Toolkit().Unload();
  };
  ::PostMessageW(HandleOf(Controls().btnByeBye), BM_CLICK, 0, 0);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(Program)", "Terminate"}), form_.events);
  EXPECT_EQ(nullptr, Window());
}

TEST_F(WindowLifecycleTest, CancelledUnloadKeepsTheWindow) {
  form_.refused = {UnloadReason::Program};
  Start();
  Toolkit().Unload();
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(Program)"}), form_.events);
  EXPECT_TRUE(::IsWindowVisible(Window()));
}

// A run yields from inside the click of "Compare Drives"; "Exit", pressed meanwhile, unloads.
// The window must outlast the run's handler, which still uses its controls and yields again.
TEST_F(WindowLifecycleTest, UnloadFromWithinAYieldWaitsForTheRunningHandler) {
  Start();
  bool exitPressed = false;
  bool windowOutlivedExit = false;
  Controls().btnByeBye->OnClick = [&] {
    Toolkit().Unload();
    exitPressed = true;
  };
  Controls().btnRunMe->OnClick = [&] {
    ::PostMessageW(HandleOf(Controls().btnByeBye), BM_CLICK, 0, 0);
    YieldUntil([&] { return exitPressed; });
    Toolkit().DoEvents();
    Controls().btnRunMe->SetEnabled(true);
    windowOutlivedExit = ::IsWindow(Window()) && Controls().btnRunMe->Enabled();
    form_.events.push_back("run ends");
  };
  ::PostMessageW(HandleOf(Controls().btnRunMe), BM_CLICK, 0, 0);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_TRUE(windowOutlivedExit);
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(Program)", "run ends", "Terminate"}),
            form_.events);
}

TEST_F(WindowLifecycleTest, EndOfTheSessionAsksQueryUnloadThenTerminates) {
  Start();
  EXPECT_TRUE(::SendMessageW(Window(), WM_QUERYENDSESSION, 0, 0));
  ::SendMessageW(Window(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(SessionEnding)", "Terminate"}), form_.events);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(SessionEnding)", "Terminate"}), form_.events);
  EXPECT_EQ(nullptr, Window());
}

TEST_F(WindowLifecycleTest, FormCanRefuseTheEndOfTheSession) {
  form_.refused = {UnloadReason::SessionEnding};
  Start();
  EXPECT_FALSE(::SendMessageW(Window(), WM_QUERYENDSESSION, 0, 0));
  ::SendMessageW(Window(), WM_ENDSESSION, FALSE, 0);
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(SessionEnding)"}), form_.events);
  EXPECT_TRUE(::IsWindowVisible(Window()));
}

}  // namespace
}  // namespace quillmere::platform
