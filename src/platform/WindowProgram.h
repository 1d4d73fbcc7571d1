// Running the window program: the toolkit builds the main window, hands it to the window
// object, and drives the window's events until it unloads.
#pragma once

#include <functional>
#include <memory>

#include "platform/Toolkit.h"

namespace quillmere::platform {

using FormFactory = std::function<std::unique_ptr<FormEvents>(Toolkit& toolkit)>;

// Creates the window (hidden, its design-time caption " "), then the window object with
// createForm, and raises its events:
//  - Load, before the window is shown; false ends the program at once (Terminate follows);
//  - Activate, when the window is first shown and becomes the active one;
//  - QueryUnload, when the window is about to close, with the reason; the close box, Alt+F4
//    and the system menu ask with CloseBox, and a true answer keeps the window open;
//    Toolkit::Unload and (Qt) a close from code ask with Program; the end of the user's
//    session with SessionEnding; (Windows) a close asked from outside the window, as the task
//    manager asks, with TaskManager;
//  - Terminate, once, as soon as the window has unloaded: at once when an unload goes ahead,
//    also from within a yield (the handler that yielded then runs on to its end, and the
//    program ends when it returns); at the latest when the window is gone.
// Returns the program's exit code.
int RunWindowProgram(int argc, char** argv, const FormFactory& createForm);

}  // namespace quillmere::platform
