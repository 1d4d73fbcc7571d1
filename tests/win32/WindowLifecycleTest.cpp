// The form's events over the window's life: Load and the first activation, the close box,
// a close asked from outside, the program's own unload (also from within a yield), the end of
// the session, Terminate.
#include <atomic>
#include <ostream>
#include <string>
#include <thread>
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

// The close box and Close on the system menu send SC_CLOSE (with the pointer's place when the
// mouse chose it); Alt+F4 reaches the window as a key, which the system turns into SC_CLOSE.
TEST_F(WindowLifecycleTest, CloseBoxAltF4AndTheSystemMenuAskWithCloseBoxAndARefusalKeepsTheWindow) {
  form_.refused = {UnloadReason::CloseBox};
  Start();
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } closes[] = {
      {"close box", WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(500, 10)},
      {"system menu by keyboard", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, LPARAM{KF_ALTDOWN} << 16},
  };
  for (const auto& close : closes) {
    SCOPED_TRACE(close.name);
    form_.events.clear();
    ::PostMessageW(Window(), close.message, close.wParam, close.lParam);
    YieldUntilQueueEmpty();
    EXPECT_EQ((Events{"QueryUnload(CloseBox)"}), form_.events);
    EXPECT_TRUE(::IsWindowVisible(Window()));
  }
}

// taskkill without /F and the task manager's End task send WM_CLOSE alone.
TEST_F(WindowLifecycleTest, CloseAskedFromOutsideAsksWithTaskManagerAndEndsTheProgram) {
  form_.refused = {UnloadReason::CloseBox};
  Start();
  // Exit follows, so that a close refused would not keep the program running.
  Controls().btnByeBye->OnClick = [&] { Toolkit().Unload(); };
  ::PostMessageW(Window(), WM_CLOSE, 0, 0);
  ::PostMessageW(HandleOf(Controls().btnByeBye), BM_CLICK, 0, 0);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(TaskManager)", "Terminate"}), form_.events);
  EXPECT_EQ(nullptr, Window());
}

TEST_F(WindowLifecycleTest, AllowedCloseBoxEndsTheProgramWithOneTerminate) {
  Start();
  ::PostMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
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
// The form hears of it at once, but the window must outlast the run's handler, which still
// uses its controls and yields again.
TEST_F(WindowLifecycleTest, UnloadFromWithinAYieldTerminatesAtOnceAndWaitsForTheRunningHandler) {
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
  EXPECT_EQ((Events{"Load", "Activate", "QueryUnload(Program)", "Terminate", "run ends"}),
            form_.events);
}

// Another thread or program asks (taskkill, the end of the session) while a handler yields:
// its message is handled within the yield, and the form hears of the unload there.
struct CloseFromOutside {
  const char* name;
  void (*close)(HWND window);
  const char* asked;
  friend void PrintTo(const CloseFromOutside& close, std::ostream* out) { *out << close.name; }
};

class CloseWithinAYieldTest : public WindowTest,
                              public ::testing::WithParamInterface<CloseFromOutside> {};

TEST_P(CloseWithinAYieldTest, TerminatesBeforeTheHandlerReturns) {
  form_.refused = {UnloadReason::CloseBox};
  Start();
  Controls().btnRunMe->OnClick = [&] {
    std::atomic<bool> asked{false};
    std::thread outside([&] {
      GetParam().close(Window());
      asked = true;
    });
    YieldUntil([&] { return asked.load(); });
    outside.join();
    form_.events.push_back("run ends");
    Toolkit().Unload();  // the end, should the close have been refused
  };
  ::PostMessageW(HandleOf(Controls().btnRunMe), BM_CLICK, 0, 0);
  EXPECT_EQ(0, Toolkit().RunMessageLoop());
  EXPECT_EQ((Events{"Load", "Activate", GetParam().asked, "Terminate", "run ends"}), form_.events);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseWithinAYieldTest,
    ::testing::Values(CloseFromOutside{"TaskManager",
                                       [](HWND window) { ::SendMessageW(window, WM_CLOSE, 0, 0); },
                                       "QueryUnload(TaskManager)"},
                      CloseFromOutside{"SessionEnd",
                                       [](HWND window) {
                                         if (::SendMessageW(window, WM_QUERYENDSESSION, 0, 0)) {
                                           ::SendMessageW(window, WM_ENDSESSION, TRUE, 0);
                                         }
                                       },
                                       "QueryUnload(SessionEnding)"}),
    [](const ::testing::TestParamInfo<CloseFromOutside>& info) { return info.param.name; });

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
