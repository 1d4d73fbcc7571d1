// The window's life on Win32: the scenarios every toolkit runs, through a harness that sends
// the window what the system sends it (WM_SYSCOMMAND for the close box; WM_CLOSE from another
// thread, as the task manager asks; WM_QUERYENDSESSION and WM_ENDSESSION from another thread),
// and what is the Win32 window's own: activation and the focus, and every way to the close box.
#include <atomic>
#include <string>
#include <thread>

#include "WindowTest.h"
#include "platform/WindowProgram.h"
#include "support/LifecycleScenarios.h"

namespace quillmere::platform {
namespace {

using test::Events;
using test::Outside;

class Win32LifecycleHarness : public test::LifecycleHarness {
 public:
  // The window program leaves its WM_QUIT behind, and when Load refuses, its destroyed window's.
  int Run(const FormFactory& createForm) override {
    const int exitCode = RunWindowProgram(0, nullptr, [&](platform::Toolkit& toolkit) {
      toolkit_ = &static_cast<Win32Toolkit&>(toolkit);
      return createForm(toolkit);
    });
    DiscardWaitingMessages();
    return exitCode;
  }

  bool WindowShown() override { return ::IsWindowVisible(toolkit_->WindowHandle()); }

  void PressLater(Button& button) override { ::PostMessageW(HandleOf(&button), BM_CLICK, 0, 0); }

  void DeliverWithinAYield(Outside what) override {
    const HWND window = toolkit_->WindowHandle();
    switch (what) {
      case Outside::kCloseBox:
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case Outside::kExit:
        PressLater(*toolkit_->Controls().btnByeBye);
        break;
      case Outside::kCloseFromElsewhere:
        SendFromAnotherThread([window] { ::SendMessageW(window, WM_CLOSE, 0, 0); });
        return;
      case Outside::kEndOfSession:
        SendFromAnotherThread([window] {
          const bool ending = ::SendMessageW(window, WM_QUERYENDSESSION, 0, 0) != FALSE;
          ::SendMessageW(window, WM_ENDSESSION, ending, 0);
        });
        return;
    }
    YieldUntil(*toolkit_, QueueEmpty);
  }

  // taskkill without /F and the task manager's End task.
  UnloadReason CloseFromElsewhereReason() const override { return UnloadReason::TaskManager; }

 private:
  // A message sent by another thread is handled when this one next looks at its queue.
  template <class Send>
  void SendFromAnotherThread(Send send) {
    std::atomic<bool> sent{false};
    std::thread outside([&] {
      send();
      sent = true;
    });
    YieldUntil(*toolkit_, [&] { return sent.load(); });
    outside.join();
  }

  Win32Toolkit* toolkit_ = nullptr;
};

class WindowLifecycleTest : public WindowTest {};

TEST_F(WindowLifecycleTest, ComingBackToTheWindowIsNoNewActivation) {
  Start();
  const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ::SetActiveWindow(other);
  ASSERT_EQ(other, ::GetActiveWindow());
  ::SetActiveWindow(Window());
  ASSERT_EQ(Window(), ::GetActiveWindow());
  ::DestroyWindow(other);
  EXPECT_EQ((Events{"Load", "Activate"}), events_);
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
    events_.clear();
    ::PostMessageW(Window(), close.message, close.wParam, close.lParam);
    YieldUntilQueueEmpty();
    EXPECT_EQ((Events{"QueryUnload(CloseBox)"}), events_);
    EXPECT_TRUE(::IsWindowVisible(Window()));
  }
}

}  // namespace
}  // namespace quillmere::platform

namespace quillmere::test {

std::unique_ptr<LifecycleHarness> MakeLifecycleHarness() {
  return std::make_unique<platform::Win32LifecycleHarness>();
}

}  // namespace quillmere::test
