// Whether another copy of the program runs in this session: a named mutex that the first copy
// holds for as long as it lives.
#pragma once

#include <windows.h>

#include <string>

namespace quillmere::platform {

class SingleInstance {
 public:
  // name: a kernel object name, "Local\\" + a name of the program's own.
  explicit SingleInstance(std::wstring name) : name_(std::move(name)) {}
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Asks once, on the first call, and keeps the answer and the mutex.
  bool OtherCopyRunning();

 private:
  std::wstring name_;
  HANDLE mutex_ = nullptr;
  bool asked_ = false;
  bool otherCopy_ = false;
};

}  // namespace quillmere::platform
