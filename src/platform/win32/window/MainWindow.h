// The main window: a fixed-size top-level window with the form's controls. Its window
// procedure finds the object stored at WM_NCCREATE and hands every message to HandleMessage,
// which passes control notifications to the control that sent them and turns activation and
// closing into the form's events.
#pragma once

#include <windows.h>

#include "platform/win32/window/MainWindowControls.h"
#include "platform/win32/window/Screen.h"

namespace quillmere::platform {

class MainWindow {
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

  void Attach(FormEvents& events) { events_ = &events; }
  // Shown as the program was asked to start, in the middle of the screen where Create put
  // it, and so activated.
  void Show();

  // The unload of the window for reason: asks QueryUnload, and unless it is cancelled raises
  // Terminate at once and hides the window; it goes when no handler is left on the stack
  // (see UnloadPending).
  void Unload(UnloadReason reason);
  bool UnloadPending() const { return unloadPending_; }
  // Only where no event handler of the form is running: the program's own message loop.
  void Destroy();
  // Raises Terminate, the first time only.
  void Terminate();

 private:
  static bool RegisterWindowClass(HINSTANCE instance);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Hides the window and lets the message loop destroy it.
  void GoWhenIdle();
  void OnActivate(WPARAM wParam);
  bool OnQueryEndSession();
  void OnEndSession(bool ending);
  // The focused push button, for Enter to press; 0 when the focus is elsewhere.
  LRESULT DefaultButton() const;

  MessageFont font_;
  Dpi dpi_;
  HWND handle_ = nullptr;
  MainWindowControls controls_;
  FormEvents* events_ = nullptr;
  HWND focusBeforeDeactivation_ = nullptr;
  bool activated_ = false;
  bool unloadPending_ = false;
  bool terminated_ = false;
};

}  // namespace quillmere::platform
