// The main window: a fixed-size top-level window with the form's controls. Its window
// procedure finds the object stored at WM_NCCREATE and hands every message to HandleMessage,
// which passes control notifications to the control that sent them and tells the window's
// lifecycle of activation and closing.
#pragma once

#include <windows.h>

#include "platform/common/WindowLifecycle.h"
#include "platform/win32/window/MainWindowControls.h"
#include "platform/win32/window/Screen.h"

namespace quillmere::platform {

class MainWindow : private LifecycleWindow {
 public:
  MainWindow() = default;
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window, hidden, with its design-time caption and all its controls; false
  // when it cannot be made.
  bool Create();
  HWND Handle() const { return handle_; }
  Dpi ScreenResolution() const { return dpi_; }
  FormControls& Controls() { return controls_.Controls(); }

  // The form's events. An unloaded window is hidden; it goes when Destroy is called.
  WindowLifecycle& Lifecycle() { return lifecycle_; }
  // Only where no event handler of the form is running: the program's own message loop.
  void Destroy();

 private:
  static bool RegisterWindowClass(HINSTANCE instance);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Shown as the program was asked to start, in the middle of the screen where Create put
  // it, and so activated.
  void ShowWindow() override;
  void HideWindow() override;
  // Wakes the message loop, which destroys the unloaded window.
  void EndEventLoop() override;

  void OnActivate(WPARAM wParam);
  void OnEndSession(bool ending);
  // The focused push button, for Enter to press; 0 when the focus is elsewhere.
  LRESULT DefaultButton() const;

  MessageFont font_;
  Dpi dpi_;
  HWND handle_ = nullptr;
  MainWindowControls controls_;
  WindowLifecycle lifecycle_{*this};
  HWND focusBeforeDeactivation_ = nullptr;
};

}  // namespace quillmere::platform
