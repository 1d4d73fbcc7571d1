// The life of the main window, written once for every toolkit: Load before the window shows,
// Activate at its first activation, QueryUnload before it unloads, Terminate once when it has
// (the contract of RunWindowProgram, platform/WindowProgram.h). A toolkit tells the lifecycle
// what happens to its window, and does to the window what the lifecycle asks of it.
#pragma once

#include "platform/Toolkit.h"

namespace quillmere::platform {

// What a toolkit does to its main window when the lifecycle asks.
class LifecycleWindow {
 public:
  // Shows the window, which becomes the active one.
  virtual void ShowWindow() = 0;
  // Takes the unloaded window out of sight. It stays until no handler of the form is left on
  // the stack: the one that unloaded it, maybe from within a yield, still uses its controls.
  virtual void HideWindow() = 0;
  // Has the event loop end once control returns to it.
  virtual void EndEventLoop() = 0;

 protected:
  ~LifecycleWindow() = default;
};

class WindowLifecycle {
 public:
  explicit WindowLifecycle(LifecycleWindow& window) : window_(window) {}
  WindowLifecycle(const WindowLifecycle&) = delete;
  WindowLifecycle& operator=(const WindowLifecycle&) = delete;

  // From now on the window's events go to form; before, nobody hears of them.
  void Attach(FormEvents& form) { form_ = &form; }

  // After Attach: raises Load and, unless the form refuses or has unloaded meanwhile, shows the
  // window. False when the program ends at once: Terminate has been raised.
  bool Start();
  // The window has become the active one: Activate, the first time only, and never once the
  // window has unloaded.
  void Activated();

  // Whether the window may unload for reason: asks QueryUnload, unless the window has
  // unloaded already (it is no longer about to close).
  bool MayUnload(UnloadReason reason);
  // Unloads without asking, once: Terminate at once, then the window hides and the event loop
  // is told to end.
  void UnloadWithoutAsking();
  // MayUnload, then the unload; false when the form refused.
  bool Unload(UnloadReason reason);
  bool Unloaded() const { return unloaded_; }

  // The window is gone: Terminate, unless the unload raised it already.
  void Ended() { Terminate(); }

 private:
  void Terminate();

  LifecycleWindow& window_;
  FormEvents* form_ = nullptr;
  bool activated_ = false;
  bool unloaded_ = false;
  bool terminated_ = false;
};

}  // namespace quillmere::platform
