// The fixture of the toolkit's tests: a Win32 toolkit with its main window, a recording form,
// and the handles behind the toolkit's controls.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RecordingForm.h"
#include "platform/win32/window/ChildControl.h"
#include "platform/win32/window/Win32Toolkit.h"

namespace quillmere::platform {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : toolkit_(std::make_unique<Win32Toolkit>()) {}

  void SetUp() override { ASSERT_TRUE(toolkit_->Created()); }

  // The window goes, and so do the messages it left behind (its WM_QUIT among them), so the
  // next test starts with an empty queue.
  void TearDown() override {
    toolkit_.reset();
    MSG message{};
    bool discarded = ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    while (discarded) discarded = ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  }

  Win32Toolkit& Toolkit() { return *toolkit_; }
  FormControls& Controls() { return toolkit_->Controls(); }
  HWND Window() const { return toolkit_->WindowHandle(); }

  static HWND HandleOf(Control* control) { return dynamic_cast<ChildControl&>(*control).Handle(); }

  // Load, then the window shown and active.
  void Start() {
    ASSERT_TRUE(toolkit_->Start(form_));
    ASSERT_EQ(Window(), ::GetActiveWindow());
  }

  // Lets the window handle what was posted to it, through the toolkit's yield, until done.
  void YieldUntil(const std::function<bool()>& done) {
    while (!done()) {
      toolkit_->DoEvents();
      ::Sleep(1);
    }
  }

  void YieldUntilQueueEmpty() {
    YieldUntil([] {
      MSG message{};
      return !::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    });
  }

  RecordingForm form_;

 private:
  std::unique_ptr<Win32Toolkit> toolkit_;
};

}  // namespace quillmere::platform
