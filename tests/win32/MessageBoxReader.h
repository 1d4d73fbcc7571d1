// Message boxes as another thread or program sees them: found by their title, read, and
// dismissed with their OK button.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillmere::platform {

struct SeenMessageBox {
  bool found = false;
  std::u16string prompt;
  bool showsIcon = false;
  HWND owner = nullptr;
  DWORD process = 0;
};

// Waits for a message box titled title (at most about ten seconds), reads it, presses OK and
// waits for it to go.
SeenMessageBox DismissMessageBox(const std::wstring& title);

// While it lives, reads and dismisses every message box this process shows, so that a test
// that wants none fails instead of waiting on one.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  std::vector<std::u16string> Prompts();

 private:
  void Watch();

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::u16string> prompts_;
  std::thread thread_;
};

}  // namespace quillmere::platform
