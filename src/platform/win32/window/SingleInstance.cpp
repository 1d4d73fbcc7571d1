// The named mutex of the single-instance check.
#include "platform/win32/window/SingleInstance.h"

namespace quillmere::platform {

SingleInstance::~SingleInstance() {
  if (mutex_ != nullptr) ::CloseHandle(mutex_);
}

bool SingleInstance::OtherCopyRunning() {
  if (asked_) return otherCopy_;
  asked_ = true;
  ::SetLastError(ERROR_SUCCESS);
  mutex_ = ::CreateMutexW(nullptr, FALSE, name_.c_str());
  // A copy started by another user of this session may deny us the mutex it made; it runs all
  // the same.
  const DWORD error = ::GetLastError();
  otherCopy_ = error == ERROR_ALREADY_EXISTS || (mutex_ == nullptr && error == ERROR_ACCESS_DENIED);
  return otherCopy_;
}

}  // namespace quillmere::platform
