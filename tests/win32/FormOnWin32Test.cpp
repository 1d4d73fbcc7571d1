// frmQuillmere on the real Win32 window, worked through window messages: the scroll bars'
// focus dance, Select All and Clear All, a refused pair (on Wine's own drives), and a run
// that a close from outside the window stops (on fixture folders as drives).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "LinePattern.h"
#include "MessageBoxReader.h"
#include "app/frmQuillmere.h"
#include "platform/win32/WideText.h"
#include "platform/win32/window/ChildControl.h"
#include "platform/win32/window/Win32Toolkit.h"
#include "support/CurrentFolderScope.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"
#include "support/Utf16File.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

// The Win32 toolkit with a step of the test at each yield of a run, and its log in a folder of
// the test's own.
class HookedToolkit : public Win32Toolkit {
 public:
  void DoEvents() override {
    Win32Toolkit::DoEvents();
    if (OnYield) OnYield();
  }
  std::u16string ProgramFolder() const override { return programFolder.Text(); }

  std::function<void()> OnYield;
  test::TempFolder programFolder;
};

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

  std::unique_ptr<HookedToolkit> toolkit_ = std::make_unique<HookedToolkit>();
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

// A close from outside the window that reaches it within a yield of a run: the system's
// messages are handled there, as PeekMessage delivers them.
struct CloseFromOutside {
  const char* name;
  void (*close)(HWND window);
  friend void PrintTo(const CloseFromOutside& close, std::ostream* out) { *out << close.name; }
};

// Drives P and Q (a.txt, b.txt; a.txt) in row 0 and Q and R (c.txt) in row 1, the reports in
// a current directory of the test's own.
class CloseDuringARunTest : public FormOnWin32Test,
                            public ::testing::WithParamInterface<CloseFromOutside> {
 protected:
  CloseDuringARunTest() {
    p_.Write("a.txt", "a");
    p_.Write("b.txt", "b");
    q_.Write("a.txt", "a");
    r_.Write("c.txt", "c");
  }

  void ChoosePair(int i, const std::wstring& first, const std::wstring& second) {
    Choose(Row(i).VFirst, Row(i).txtFirst, first);
    Choose(Row(i).vSecond, Row(i).txtSecond, second);
    Click(Row(i).chkCompare);
  }
  void Choose(ScrollBar* bar, Control* text, const std::wstring& letter) {
    for (int step = 0; step < kMostDriveSteps && TextOf(text) != letter; ++step) StepDown(bar);
    ASSERT_EQ(TextOf(text), letter);
  }

  std::vector<std::u16string> StatusLines() {
    const HWND list = HandleOf(toolkit_->Controls().lstStatus);
    std::vector<std::u16string> lines;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::wstring line(::SendMessageW(list, LB_GETTEXTLEN, i, 0), L'\0');
      ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
      lines.push_back(FromWide(line));
    }
    return lines;
  }

  // Nobody holds the file open any more.
  static bool Closed(const fs::path& file) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(handle);
    return true;
  }

  static constexpr int kMostDriveSteps = 27;
  test::TempFolder work_, p_, q_, r_;
  test::CurrentFolderScope inWork_{work_.Path()};
  test::DriveScope drives_{{u'P', p_.Text()}, {u'Q', q_.Text()}, {u'R', r_.Text()}};
};

TEST_P(CloseDuringARunTest, StopsTheRunAtThatYieldAndNothingIsWrittenAfterTheFilesClose) {
  ChoosePair(0, L"P", L"Q");
  ChoosePair(1, L"Q", L"R");
  int yields = 0;
  toolkit_->OnYield = [&] {
    if (++yields == 2) GetParam().close(toolkit_->WindowHandle());
  };
  MessageBoxWatcher boxes;
  Click(toolkit_->Controls().btnRunMe);

  EXPECT_TRUE(boxes.Prompts().empty());
  const fs::path log = toolkit_->programFolder.Path() / "QuillmereLog.txt";
  const test::Utf16File logged = test::ReadUtf16File(log);
  EXPECT_TRUE(logged.whole);
  for (const auto& [where, lines] :
       {std::pair{"status list", StatusLines()}, std::pair{"log", logged.lines}}) {
    SCOPED_TRACE(where);
    ASSERT_EQ(lines.size(), 2u) << "the pair's header, then the start of drive P's list";
    EXPECT_TRUE(MatchesLine(lines[1], u"{ts}: Building list of files on drive P."));
  }
  EXPECT_TRUE(Closed(log));
  EXPECT_TRUE(Closed(work_.Path() / "Attributes-P-Q.txt"));
  EXPECT_FALSE(fs::exists(work_.Path() / "Attributes-Q-R.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseDuringARunTest,
    ::testing::Values(
        // taskkill without /F and the task manager's End task.
        CloseFromOutside{"TaskManager",
                         [](HWND window) { ::SendMessageW(window, WM_CLOSE, 0, 0); }},
        CloseFromOutside{"SessionEnd",
                         [](HWND window) {
                           EXPECT_TRUE(::SendMessageW(window, WM_QUERYENDSESSION, 0, 0));
                           ::SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
                         }}),
    [](const ::testing::TestParamInfo<CloseFromOutside>& info) { return info.param.name; });

}  // namespace
}  // namespace quillmere::platform
