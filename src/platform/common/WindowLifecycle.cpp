// The window's life from Load to Terminate.
#include "platform/common/WindowLifecycle.h"

namespace quillmere::platform {

bool WindowLifecycle::Start() {
  if (!form_->Load()) {
    Terminate();
    return false;
  }
  if (unloaded_) return false;
  window_.ShowWindow();
  return true;
}

void WindowLifecycle::Activated() {
  if (activated_ || unloaded_ || form_ == nullptr) return;
  activated_ = true;
  form_->Activate();
}

bool WindowLifecycle::MayUnload(UnloadReason reason) {
  return unloaded_ || form_ == nullptr || !form_->QueryUnload(reason);
}

// Unloaded first: a form that asks for an unload from its Terminate asks for nothing new.
void WindowLifecycle::UnloadWithoutAsking() {
  if (unloaded_) return;
  unloaded_ = true;
  Terminate();
  window_.HideWindow();
  window_.EndEventLoop();
}

bool WindowLifecycle::Unload(UnloadReason reason) {
  if (!MayUnload(reason)) return false;
  UnloadWithoutAsking();
  return true;
}

void WindowLifecycle::Terminate() {
  if (terminated_ || form_ == nullptr) return;
  terminated_ = true;
  form_->Terminate();
}

}  // namespace quillmere::platform
