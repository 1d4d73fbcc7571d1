// Starting the program, finding its window and controls, and working them from outside.
#include "ProgramUnderTest.h"

#include <algorithm>

namespace quillmere::platform {

namespace {

// Starts a private copy of the program and works it through window messages and polling. Launch
// fills in the process handles, WaitForWindow uses the process id to find window_, and the control
// lookups, clicks and status reads then depend on that handle. Controls are located by converting
// their layout rectangle to pixels and asking Windows which child lies there. Waits have limits,
// so a program that hangs leads to a false result or STILL_ACTIVE instead of blocking the tests.
constexpr wchar_t kWindowTitle[] = L"Orwend's Quillmere";
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr int kPollMs = 20;
constexpr int kWindowAttempts = 500;
// With kPollMs of 20 this gives 3000 × 20 ms, or 60 seconds, plus the time spent reading the list.
constexpr int kRunAttempts = 3000;
constexpr int kMostDriveSteps = 27;

struct WindowSearch {
  DWORD process;
  HWND found;
};

// Called by EnumWindows for each top-level window. Process, exact title and visibility must all
// match; returning FALSE ends the enumeration at the first match, TRUE moves on to the next
// window.
BOOL CALLBACK FindProgramWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<WindowSearch*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  wchar_t title[64] = {};
  ::GetWindowTextW(window, title, 64);
  if (process != search.process || std::wstring(title) != kWindowTitle ||
      !::IsWindowVisible(window)) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

}  // namespace

std::wstring FromUnixPath(const std::wstring& unixPath) {
  // For example, /tmp/qm becomes Z:\tmp\qm. The input must be absolute, since its leading slash
  // becomes the one after the drive.
  std::wstring path = L"Z:" + unixPath;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

std::wstring EnvironmentVariable(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2] = {};
  const DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH * 2);
  // The call returns 0 for a variable that is not set and the needed size when the buffer is too
  // small, so both cases give an empty string.
  return std::wstring(value, length < MAX_PATH * 2 ? length : 0);
}

ProgramUnderTest::ProgramUnderTest(const std::wstring& program, std::wstring folder)
    : folder_(std::move(folder)) {
  ::CreateDirectoryW(folder_.c_str(), nullptr);
  // Uses folder_ and not the parameter, which has been moved from by now.
  program_ = folder_ + L"\\quillmere.exe";
  ::CopyFileW(program.c_str(), program_.c_str(), FALSE);
}

ProgramUnderTest::~ProgramUnderTest() {
  // The handle is null when Launch was not called or failed, and then there is nothing to wait for
  // or close.
  if (process_.hProcess == nullptr) return;
  if (WaitForExit() == STILL_ACTIVE) ::TerminateProcess(process_.hProcess, 1);
  ::CloseHandle(process_.hThread);
  ::CloseHandle(process_.hProcess);
}

bool ProgramUnderTest::Launch() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces together as one argument.
  std::wstring commandLine = L"\"" + program_ + L"\"";
  return ::CreateProcessW(program_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder_.c_str(), &startup, &process_);
}

bool ProgramUnderTest::WaitForWindow() {
  // Idle means Load and the first activation are over: the rows are set up.
  ::WaitForInputIdle(process_.hProcess, kStartTimeoutMs);
  WindowSearch search{process_.dwProcessId, nullptr};
  for (int attempt = 0; search.found == nullptr && attempt < kWindowAttempts; ++attempt) {
    ::EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) ::Sleep(kPollMs);
  }
  window_ = search.found;
  return window_ != nullptr;
}

DWORD ProgramUnderTest::WaitForExit() {
  ::WaitForSingleObject(process_.hProcess, kExitTimeoutMs);
  // This value stays in place if the exit code cannot be read, so callers see the same answer as
  // for a process that is still running.
  DWORD code = STILL_ACTIVE;
  ::GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

HWND ProgramUnderTest::ControlAt(const layout::TwipsRect& twips) const {
  // Twips are a fixed 1440 to the inch, so the pixel position depends on the screen's resolution:
  // at 96 dots per inch, the minimum offset of 30 twips used below is 2 pixels.
  const HDC screen = ::GetDC(nullptr);
  const int dpiX = ::GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  // The middle of the control; a label sized to its text at least covers its left edge.
  const POINT middle{
      ::MulDiv(twips.left + std::max(twips.width / 2, 30), dpiX, layout::kTwipsPerInch),
      ::MulDiv(twips.top + std::max(twips.height / 2, 30), dpiY, layout::kTwipsPerInch)};
  const HWND control = ::ChildWindowFromPointEx(window_, middle, CWP_SKIPINVISIBLE);
  // Windows answers with the parent itself when no visible child lies at the point, and that must
  // not pass for a control.
  return control != window_ ? control : nullptr;
}

HWND ProgramUnderTest::RowControl(layout::RowControl control, int row) const {
  return ControlAt(layout::RowControlRect(control, row));
}

HWND ProgramUnderTest::Button(layout::CommandButton button) const {
  return ControlAt(layout::ButtonRect(button));
}

HWND ProgramUnderTest::StatusList() const {
  return ControlAt(layout::kLstStatus);
}

std::u16string ProgramUnderTest::TextOf(HWND control) const {
  wchar_t text[256] = {};
  const LRESULT length = ::SendMessageW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return std::u16string(text, text + length);
}

std::vector<std::u16string> ProgramUnderTest::StatusLines() const {
  const HWND list = StatusList();
  std::vector<std::u16string> lines;
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the extra
    // character; the resize below drops it again.
    std::wstring line(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1,
                      L'\0');
    line.resize(static_cast<std::size_t>(
        ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
    lines.emplace_back(line.begin(), line.end());
  }
  return lines;
}

bool ProgramUnderTest::ChooseDrive(int row, layout::RowControl scrollBar,
                                   const std::u16string& letter) {
  const HWND bar = RowControl(scrollBar, row);
  const HWND box =
      RowControl(scrollBar == layout::kVFirst ? layout::kTxtFirst : layout::kTxtSecond, row);
  // Each message is sent, not posted, so the box already reflects the step when it is read again.
  // No step is made if the letter is there from the start.
  for (int step = 0; step < kMostDriveSteps && TextOf(box) != letter; ++step) {
    ::SendMessageW(window_, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(bar));
  }
  return TextOf(box) == letter;
}

void ProgramUnderTest::Click(HWND button) const {
  ::PostMessageW(button, BM_CLICK, 0, 0);
}

bool ProgramUnderTest::WaitForLastStatusLine(const std::u16string& part) const {
  for (int attempt = 0; attempt < kRunAttempts; ++attempt) {
    const std::vector<std::u16string> lines = StatusLines();
    if (!lines.empty() && lines.back().find(part) != std::u16string::npos) return true;
    ::Sleep(kPollMs);
  }
  return false;
}

}  // namespace quillmere::platform
