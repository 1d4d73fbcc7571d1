// The fixture of the toolkit's tests: a Win32 toolkit with its main window, a recording form,
// and the handles behind the toolkit's controls; and what a test does with the window's
// messages.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/win32/window/ChildControl.h"
#include "platform/win32/window/Win32Toolkit.h"
#include "support/RecordingForm.h"

namespace quillmere::platform {

inline HWND HandleOf(Control* control) {
  return dynamic_cast<ChildControl&>(*control).Handle();
}

// Removes what is left in this thread's queue (the WM_QUIT of a window gone among it), so that
// the next window starts with an empty queue.
inline void DiscardWaitingMessages() {
  MSG message{};
  bool discarded = ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  while (discarded) discarded = ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
}

// Lets the window handle what was posted or sent to it, through the toolkit's yield, until
// done.
inline void YieldUntil(Toolkit& toolkit, const std::function<bool()>& done) {
  while (!done()) {
    toolkit.DoEvents();
    ::Sleep(1);
  }
}

inline bool QueueEmpty() {
  MSG message{};
  return !::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : toolkit_(std::make_unique<Win32Toolkit>()) {}

  void SetUp() override { ASSERT_TRUE(toolkit_->Created()); }

  // The window goes, and so do the messages it left behind.
  void TearDown() override {
    toolkit_.reset();
    DiscardWaitingMessages();
  }

  Win32Toolkit& Toolkit() { return *toolkit_; }
  FormControls& Controls() { return toolkit_->Controls(); }
  HWND Window() const { return toolkit_->WindowHandle(); }

  // Load, then the window shown and active.
  void Start() {
    ASSERT_TRUE(toolkit_->Start(form_));
    ASSERT_EQ(Window(), ::GetActiveWindow());
  }

  void YieldUntil(const std::function<bool()>& done) { platform::YieldUntil(*toolkit_, done); }
  void YieldUntilQueueEmpty() { YieldUntil(QueueEmpty); }

  test::Events events_;
  test::RecordingForm form_{events_};

 private:
  std::unique_ptr<Win32Toolkit> toolkit_;
};

}  // namespace quillmere::platform
