// Works quillmere.exe's window from outside, as its user does, for bench/window-leg.sh: the
// program is copied into a folder of its own (its log is kept there), started, the first row
// is given the two drives and checked, Compare Drives is pressed, and once the status list's
// last line is the run's "Finished(" line, Exit.
//
//   quillmere-bench-window.exe PROGRAM FOLDER FIRST SECOND
//
// PROGRAM and FOLDER are Windows paths, FIRST and SECOND drive letters. Exits 0 when the run
// finished and the program ended, 1 (with the step that failed on standard error) otherwise.
#include <windows.h>

#include <cstdio>
#include <string>

#include "MessageBoxReader.h"
#include "ProgramUnderTest.h"

namespace {

using quillmere::platform::DismissMessageBox;
using quillmere::platform::ProgramUnderTest;
namespace layout = quillmere::platform::layout;

// How often the last status line is read: the window answers at its yields, and a look costs
// it three messages.
constexpr DWORD kPollMs = 50;
constexpr DWORD kMostRunMs = 30 * 60 * 1000;
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kTitleSize = 256;

// The status list's last line.
std::wstring LastStatusLine(const ProgramUnderTest& program) {
  const HWND list = program.StatusList();
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (count <= 0) return {};
  const auto length = static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, count - 1, 0));
  std::wstring line(length + 1, L'\0');
  const LRESULT copied =
      ::SendMessageW(list, LB_GETTEXT, count - 1, reinterpret_cast<LPARAM>(line.data()));
  line.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return line;
}

int Failed(const char* step) {
  std::fprintf(stderr, "quillmere-bench-window: %s\n", step);
  return 1;
}

// A message box the program shows, or nullptr.
HWND MessageBoxOf(const ProgramUnderTest& program) {
  HWND box = nullptr;
  while ((box = ::FindWindowExW(nullptr, box, kDialogClass, nullptr)) != nullptr) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(box, &process);
    if (process == program.ProcessId() && ::IsWindowVisible(box)) return box;
  }
  return nullptr;
}

// Waits for the run's Finished line. A message box the run shows is read and dismissed, and
// the run fails rather than waits on it.
int WaitForFinishedLine(const ProgramUnderTest& program) {
  for (DWORD waited = 0; waited < kMostRunMs; waited += kPollMs) {
    if (LastStatusLine(program).find(L": Finished(") != std::wstring::npos) return 0;
    if (const HWND box = MessageBoxOf(program)) {
      wchar_t title[kTitleSize] = {};
      ::GetWindowTextW(box, title, kTitleSize);
      const std::u16string prompt = DismissMessageBox(title).prompt;
      std::fprintf(stderr, "quillmere-bench-window: the run showed a message: %ls\n",
                   std::wstring(prompt.begin(), prompt.end()).c_str());
      return 1;
    }
    ::Sleep(kPollMs);
  }
  return Failed("the run did not finish");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return Failed("usage: quillmere-bench-window.exe PROGRAM FOLDER FIRST SECOND");
  ProgramUnderTest program(argv[1], argv[2]);
  if (!program.Launch() || !program.WaitForWindow()) return Failed("the window did not show");
  const std::u16string first(argv[3], argv[3] + 1);
  const std::u16string second(argv[4], argv[4] + 1);
  if (!program.ChooseDrive(0, layout::kVFirst, first) ||
      !program.ChooseDrive(0, layout::kVSecond, second)) {
    return Failed("the drives are not in the drive list");
  }
  ::SendMessageW(program.RowControl(layout::kChkCompare, 0), BM_CLICK, 0, 0);
  program.Click(program.Button(layout::kBtnRunMe));
  if (WaitForFinishedLine(program) != 0) return 1;
  program.Click(program.Button(layout::kBtnByeBye));
  if (program.WaitForExit() != 0) return Failed("the program did not end with Exit");
  return 0;
}
