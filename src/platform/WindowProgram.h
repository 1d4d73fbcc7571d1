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
//  - QueryUnload, when the window is about to close, with the reason; the close box and the
//    system menu ask with CloseBox, and a true answer keeps the window open; Toolkit::Unload
//    asks with Program; the end of the user's session with SessionEnding;
//  - Terminate, once, after the window has closed (also when Unload was called from within a
//    yield: the program ends when the event being handled returns).
// Returns the program's exit code.
int RunWindowProgram(int argc, char** argv, const FormFactory& createForm);

}  // namespace quillmere::platform
