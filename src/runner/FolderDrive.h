// A folder named on the command line, held open and standing as a drive letter for as long
// as this lives.
#pragma once

#include <string>

#include "platform/HeldFolder.h"

namespace quillmere {

class FolderDrive {
 public:
  // Opens the folder at path and, when it could be opened, maps letter to it.
  FolderDrive(char16_t letter, const std::u16string& path);
  ~FolderDrive();
  FolderDrive(const FolderDrive&) = delete;
  FolderDrive& operator=(const FolderDrive&) = delete;

  const platform::HeldFolder& Folder() const { return folder_; }

 private:
  char16_t letter_;
  platform::HeldFolder folder_;
};

}  // namespace quillmere
