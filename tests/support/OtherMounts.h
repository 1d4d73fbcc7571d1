// Linux tests, in a mount namespace of their own (see ChildProcess.h): a tree where another
// file system and a bind mount begin.
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>

namespace quillmere::test {

// Makes below root the folder "plain" holding "file.txt", the folder "tmpfs" where a memory
// file system holding "inside.txt" begins, and the folder "bound" where "plain" is bound
// again; false when a mount fails (errno set).
inline bool MakeTreeWithOtherMounts(const std::filesystem::path& root) {
  const std::filesystem::path plain = root / "plain";
  const std::filesystem::path tmpfs = root / "tmpfs";
  const std::filesystem::path bound = root / "bound";
  for (const auto& folder : {plain, tmpfs, bound}) std::filesystem::create_directory(folder);
  std::ofstream(plain / "file.txt").put('f');
  if (::mount("none", tmpfs.c_str(), "tmpfs", 0, nullptr) != 0 ||
      ::mount(plain.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return false;
  }
  std::ofstream(tmpfs / "inside.txt").put('i');
  return true;
}

}  // namespace quillmere::test
