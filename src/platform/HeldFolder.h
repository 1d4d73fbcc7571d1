// A folder held open while it is compared, so that a drive letter can lead to it however
// long its path is, with links and ".." resolved by the system when it was opened.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

class HeldFolder {
 public:
  // Opens the folder at path (relative to the current folder, or absolute). Error() tells
  // why when it is no folder or cannot be opened.
  explicit HeldFolder(const std::u16string& path);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  bool IsOpen() const { return error_ == 0; }
  // The system's error value for the failed open; 0 when the folder is open.
  std::int32_t Error() const { return error_; }
  // Whether both are open and are one folder of one file system.
  bool SameFolderAs(const HeldFolder& other) const;
  // A path that leads to the open folder, for the drive map; empty when it is not open.
  const std::u16string& DrivePath() const { return drivePath_; }

 private:
  std::intptr_t handle_;
  std::int32_t error_ = 0;
  std::u16string drivePath_;
};

}  // namespace quillmere::platform
