// The main window's class, its window procedure and the messages it answers itself.
#include "platform/win32/window/MainWindow.h"

#include "platform/win32/window/WideText.h"

namespace quillmere::platform {

namespace {

constexpr wchar_t kClassName[] = L"OrwendQuillmereWindow";
constexpr wchar_t kIconName[] = L"QUILLMERE";  // the icon of the program's resources
// A fixed single border with a close box and the system menu; no minimise or maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The low four bits of a WM_SYSCOMMAND's wParam are the system's own.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

HICON LoadProgramIcon(HINSTANCE instance, int sizeMetric) {
  const int size = ::GetSystemMetrics(sizeMetric);
  // Shared: the system keeps one copy however often the class is asked for.
  return static_cast<HICON>(::LoadImageW(instance, kIconName, IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

MainWindow::~MainWindow() {
  if (handle_ != nullptr) ::DestroyWindow(handle_);
}

bool MainWindow::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &MainWindow::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadProgramIcon(instance, SM_CXICON);
  windowClass.hIconSm = LoadProgramIcon(instance, SM_CXSMICON);
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClassName;
  // A second window of the same process (the tests make many) finds the class there already.
  return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool MainWindow::Create() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (!RegisterWindowClass(instance)) return false;
  dpi_ = ScreenDpi();
  RECT frame{0, 0, TwipsToPixels(layout::kClientWidth, dpi_.x),
             TwipsToPixels(layout::kClientHeight, dpi_.y)};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const std::wstring caption = Wide(layout::kDesignCaption);
  ::CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle,
                    (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                    (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                    instance, this);
  return handle_ != nullptr && controls_.Create(handle_, font_.Handle(), dpi_);
}

void MainWindow::ShowWindow() {
  ::ShowWindow(handle_, SW_SHOWDEFAULT);
  ::UpdateWindow(handle_);
}

void MainWindow::HideWindow() {
  ::ShowWindow(handle_, SW_HIDE);
}

// The loop goes on waiting after a message sent by another thread or by the system.
void MainWindow::EndEventLoop() {
  ::PostMessageW(handle_, WM_NULL, 0, 0);
}

void MainWindow::Destroy() {
  ::DestroyWindow(handle_);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* self = static_cast<MainWindow*>(creation->lpCreateParams);
    self->handle_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // The few messages before WM_NCCREATE have no object yet.
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = handle_;
  switch (message) {
    case WM_COMMAND:
    case WM_VSCROLL:
      if (ChildControl* control = controls_.Find(reinterpret_cast<HWND>(lParam))) {
        control->OnNotify(message, wParam);
        return 0;
      }
      break;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_SYSCOMMAND:  // the close box, Alt+F4, Close on the system menu
      if ((wParam & kSystemCommandMask) != SC_CLOSE) break;
      lifecycle_.Unload(UnloadReason::CloseBox);
      return 0;
    case WM_CLOSE:  // without SC_CLOSE first: asked from outside, as the task manager does
      lifecycle_.Unload(UnloadReason::TaskManager);
      return 0;
    case WM_QUERYENDSESSION:
      return lifecycle_.MayUnload(UnloadReason::SessionEnding);
    case WM_ENDSESSION:
      OnEndSession(wParam != FALSE);
      return 0;
    case DM_GETDEFID:
      return DefaultButton();
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      handle_ = nullptr;
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Each activation gives the focus back to the control that had it. Only the first raises
// Activate: in a program of one window, coming back from another program or from a message
// box is no new activation.
void MainWindow::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = ::GetFocus();
    focusBeforeDeactivation_ = ::IsChild(handle_, focus) ? focus : nullptr;
    return;
  }
  HWND focus = focusBeforeDeactivation_;
  if (focus == nullptr || !::IsWindow(focus) || !::IsWindowEnabled(focus) ||
      !::IsWindowVisible(focus)) {
    focus = ::GetNextDlgTabItem(handle_, nullptr, FALSE);
  }
  ::SetFocus(focus != nullptr ? focus : handle_);
  lifecycle_.Activated();
}

// After a yes to WM_QUERYENDSESSION: the process may end as soon as this returns, so the
// form hears of it now, even within a yield of a run.
void MainWindow::OnEndSession(bool ending) {
  if (ending) lifecycle_.UnloadWithoutAsking();
}

LRESULT MainWindow::DefaultButton() const {
  const HWND focus = ::GetFocus();
  if (!::IsChild(handle_, focus)) return 0;
  const LRESULT code = ::SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) return 0;
  return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
}

}  // namespace quillmere::platform
