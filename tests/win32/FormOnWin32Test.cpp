// frmQuillmere on the real Win32 window, worked through window messages: the scroll bars'
// focus dance, Select All and Clear All, and a refused pair. The drives are Wine's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "MessageBoxReader.h"
#include "app/frmQuillmere.h"
#include "platform/win32/window/ChildControl.h"
#include "platform/win32/window/Win32Toolkit.h"

namespace quillmere::platform {
namespace {

class FormOnWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(toolkit_->Created());
    ASSERT_TRUE(toolkit_->Start(*form_));
  }
  void TearDown() override {
    form_->Terminate();
    form_.reset();
    toolkit_.reset();
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  PairRowControls& Row(int i) { return toolkit_->Controls().rows[i]; }
  static HWND HandleOf(Control* control) { return dynamic_cast<ChildControl&>(*control).Handle(); }

  void StepDown(ScrollBar* bar) {
    ::SendMessageW(toolkit_->WindowHandle(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                   reinterpret_cast<LPARAM>(HandleOf(bar)));
  }
  void Click(Control* control) { ::SendMessageW(HandleOf(control), BM_CLICK, 0, 0); }
  static std::wstring TextOf(Control* control) {
    wchar_t text[16] = {};
    ::SendMessageW(HandleOf(control), WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    return text;
  }
  static bool IsChecked(Control* box) {
    return ::SendMessageW(HandleOf(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  std::unique_ptr<Win32Toolkit> toolkit_ = std::make_unique<Win32Toolkit>();
  std::unique_ptr<frmQuillmere> form_ = std::make_unique<frmQuillmere>(*toolkit_);
};

TEST_F(FormOnWin32Test, ScrollBarStepsShowLettersAndPassTheFocusAcrossTheRow) {
  StepDown(Row(3).VFirst);
  EXPECT_NE(TextOf(Row(3).txtFirst), L" ");
  EXPECT_EQ(::GetFocus(), HandleOf(Row(3).vSecond));
  StepDown(Row(3).vSecond);
  EXPECT_EQ(TextOf(Row(3).txtSecond), TextOf(Row(3).txtFirst));
  EXPECT_EQ(::GetFocus(), HandleOf(Row(3).VFirst));
}

TEST_F(FormOnWin32Test, SelectAllChecksAPairAndClearAllBlanksIt) {
  StepDown(Row(2).VFirst);
  StepDown(Row(2).vSecond);
  StepDown(Row(2).vSecond);
  Click(toolkit_->Controls().btnSelectAll);
  EXPECT_TRUE(IsChecked(Row(2).chkCompare));
  EXPECT_FALSE(IsChecked(Row(1).chkCompare));
  EXPECT_EQ(::GetFocus(), HandleOf(toolkit_->Controls().btnRunMe));

  Click(toolkit_->Controls().btnClearAll);
  EXPECT_FALSE(IsChecked(Row(2).chkCompare));
  EXPECT_EQ(TextOf(Row(2).txtFirst), L" ");
  EXPECT_EQ(TextOf(Row(2).txtSecond), L" ");
  EXPECT_EQ(::GetFocus(), HandleOf(Row(0).VFirst));
}

TEST_F(FormOnWin32Test, SameDriveTwiceIsRefusedBeforeTheRunStarts) {
  StepDown(Row(0).VFirst);
  StepDown(Row(0).vSecond);
  Click(Row(0).chkCompare);
  ASSERT_TRUE(IsChecked(Row(0).chkCompare));
  SeenMessageBox seen;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    seen = DismissMessageBox(L"Orwend's Quillmere");
    done = true;
  });
  // Posted, so that the modal box runs inside the yield and not inside this call.
  ::PostMessageW(HandleOf(toolkit_->Controls().btnRunMe), BM_CLICK, 0, 0);
  while (!done) {
    toolkit_->DoEvents();
    ::Sleep(1);
  }
  reader.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.prompt, u"Specify two different drives.");
  EXPECT_EQ(::SendMessageW(HandleOf(toolkit_->Controls().lstStatus), LB_GETCOUNT, 0, 0), 0);
  EXPECT_TRUE(::IsWindowEnabled(HandleOf(toolkit_->Controls().btnRunMe)));
}

}  // namespace
}  // namespace quillmere::platform
