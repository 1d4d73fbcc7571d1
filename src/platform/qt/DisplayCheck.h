// Whether Qt has somewhere to show the window, checked before the application starts: without
// a display Qt's platform plugin aborts the program with a text about plugins.
#pragma once

namespace quillmere::platform {

// True when the user chose a Qt platform (QT_QPA_PLATFORM, or -platform among the program's
// arguments) or there is an X display (DISPLAY) or a Wayland one (WAYLAND_DISPLAY).
bool DisplayAvailable(int argc, char** argv);

// What the program prints, on standard error, when there is none.
extern const char kNoDisplayMessage[];

// The exit code then.
inline constexpr int kNoDisplayExitCode = 2;

}  // namespace quillmere::platform
