// Finding, reading and dismissing message boxes.
#include "MessageBoxReader.h"

namespace quillmere::platform {

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kPromptId = 0xFFFF;  // the static control that holds a message box's text
constexpr int kPromptSize = 512;
constexpr int kAttempts = 1000;  // of 10 ms each, for the box to appear

// For EnumChildWindows: sets the bool at found, and stops, at a visible icon control showing
// an icon. A function of its own, as a lambda has no stdcall form for 32-bit Windows.
BOOL CALLBACK FindShownIcon(HWND child, LPARAM found) {
  const bool icon = (::GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                    ::IsWindowVisible(child) && ::SendMessageW(child, STM_GETICON, 0, 0);
  if (icon) *reinterpret_cast<bool*>(found) = true;
  return !icon;
}

// Whether a visible icon control of the box shows an icon. Its identifier differs between
// Windows and Wine, so it is found by its style.
bool ShowsIcon(HWND box) {
  bool shows = false;
  ::EnumChildWindows(box, FindShownIcon, reinterpret_cast<LPARAM>(&shows));
  return shows;
}

HWND WaitForBox(const std::wstring& title) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (const HWND box = ::FindWindowW(kDialogClass, title.c_str())) return box;
    ::Sleep(10);
  }
  return nullptr;
}

// Reads box, presses its OK button and waits for it to go.
SeenMessageBox ReadAndDismiss(HWND box) {
  SeenMessageBox seen;
  seen.found = true;
  // WM_GETTEXT underneath, which reaches into another process too.
  wchar_t prompt[kPromptSize] = {};
  ::GetDlgItemTextW(box, kPromptId, prompt, kPromptSize);
  seen.prompt.assign(prompt, prompt + ::lstrlenW(prompt));
  seen.showsIcon = ShowsIcon(box);
  seen.owner = ::GetWindow(box, GW_OWNER);
  ::GetWindowThreadProcessId(box, &seen.process);
  ::SendMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  // Gone before the next box with the same title is looked for.
  for (int attempt = 0; ::IsWindow(box) && attempt < kAttempts; ++attempt) ::Sleep(10);
  return seen;
}

// A message box shown by this process, or nullptr.
HWND OwnBox() {
  HWND box = nullptr;
  while ((box = ::FindWindowExW(nullptr, box, kDialogClass, nullptr)) != nullptr) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(box, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(box)) return box;
  }
  return nullptr;
}

}  // namespace

SeenMessageBox DismissMessageBox(const std::wstring& title) {
  const HWND box = WaitForBox(title);
  return box == nullptr ? SeenMessageBox{} : ReadAndDismiss(box);
}

MessageBoxWatcher::MessageBoxWatcher() : thread_([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
  stop_ = true;
  thread_.join();
}

std::vector<std::u16string> MessageBoxWatcher::Prompts() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return prompts_;
}

void MessageBoxWatcher::Watch() {
  while (!stop_) {
    if (const HWND box = OwnBox()) {
      const SeenMessageBox seen = ReadAndDismiss(box);
      const std::lock_guard<std::mutex> lock(mutex_);
      prompts_.push_back(seen.prompt);
    }
    ::Sleep(10);
  }
}

}  // namespace quillmere::platform
