// The shipped window program, started from outside and driven through its window's messages,
// as another program (a test robot, an accessibility tool) would drive it. Its controls are
// found by where the layout puts them, not by anything of the toolkit's own.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/FormLayout.h"

namespace quillmere::platform {

// A path under Wine's Z: drive, which stands for the Linux root.
std::wstring FromUnixPath(const std::wstring& unixPath);
std::wstring EnvironmentVariable(const wchar_t* name);

class ProgramUnderTest {
 public:
  // The program is copied into folder, where its log will be, and runs there.
  ProgramUnderTest(const std::wstring& program, std::wstring folder);
  ~ProgramUnderTest();
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  bool Launch();
  // After Launch: waits until the window titled "Orwend's Quillmere" is shown and idle.
  bool WaitForWindow();
  // Waits for the process to end (at most about ten seconds); its exit code, or STILL_ACTIVE.
  DWORD WaitForExit();

  const std::wstring& Folder() const { return folder_; }
  DWORD ProcessId() const { return process_.dwProcessId; }
  HWND Window() const { return window_; }
  bool WindowShown() const { return ::IsWindow(window_) && ::IsWindowVisible(window_); }

  HWND RowControl(layout::RowControl control, int row) const;
  HWND Button(layout::CommandButton button) const;
  HWND StatusList() const;
  std::u16string TextOf(HWND control) const;
  std::vector<std::u16string> StatusLines() const;

  // Steps the row's first or second scroll bar down, as WM_VSCROLL to the window, until its
  // box shows letter; false when it never does.
  bool ChooseDrive(int row, layout::RowControl scrollBar, const std::u16string& letter);
  // BM_CLICK, posted: the click may start work that runs long.
  void Click(HWND button) const;
  // Waits until the status list's last line contains part (at most about a minute).
  bool WaitForLastStatusLine(const std::u16string& part) const;

 private:
  HWND ControlAt(const layout::TwipsRect& twips) const;

  std::wstring program_;
  std::wstring folder_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

}  // namespace quillmere::platform
