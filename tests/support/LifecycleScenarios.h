// The window's life as every toolkit must keep it (platform/WindowProgram.h), in one table of
// scenarios (LifecycleScenarios.cpp) that each toolkit's window tests compile and run through
// a harness of their own, defined there as MakeLifecycleHarness.
#pragma once

#include <memory>

#include "platform/WindowProgram.h"

namespace quillmere::test {

// What reaches the window from outside the handler that is running.
enum class Outside {
  kCloseBox,            // the user presses the close box
  kCloseFromElsewhere,  // a close that is not the user's at the window (the toolkit's own kind)
  kEndOfSession,        // the session ends: the form is asked, and unless it refuses, it ends
  kExit,                // the user presses Exit, whose handler unloads the program
};

class LifecycleHarness {
 public:
  virtual ~LifecycleHarness() = default;

  // Runs the window program (RunWindowProgram) with the window object createForm makes, and
  // returns its exit code.
  virtual int Run(const platform::FormFactory& createForm) = 0;
  // While it runs: whether the window can be seen.
  virtual bool WindowShown() = 0;
  // While it runs: the user presses button; the click comes through the event loop, after
  // the event being handled.
  virtual void PressLater(platform::Button& button) = 0;
  // While a handler runs: what arrives from outside it, while the handler yields
  // (Toolkit::DoEvents) until the window has handled it.
  virtual void DeliverWithinAYield(Outside what) = 0;
  // The reason this toolkit's close from elsewhere asks with.
  virtual platform::UnloadReason CloseFromElsewhereReason() const = 0;
};

std::unique_ptr<LifecycleHarness> MakeLifecycleHarness();

}  // namespace quillmere::test
