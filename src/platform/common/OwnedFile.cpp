// Closing an owned file once, whoever asks first.
#include "platform/TextFile.h"

namespace quillmere::platform {

OwnedFile& OwnedFile::operator=(OwnedFile&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = std::exchange(other.file_, kNoFile);
  }
  return *this;
}

void OwnedFile::Close() {
  if (file_ == kNoFile) return;
  FlushFile(file_);
  CloseFile(std::exchange(file_, kNoFile));
}

}  // namespace quillmere::platform
