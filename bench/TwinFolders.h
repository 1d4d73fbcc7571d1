// One folder of tree A and the same folder of tree B, open side by side, so that a file and
// its copy are written one right after the other and are born in the same second.
#pragma once

#include <ctime>
#include <string>

namespace quillmere::bench {

// What the comparison sees of a file besides its birth: its size and last-write time.
struct FileLook {
  unsigned size = 0;  // at most kMostContent
  timespec written{};
};

inline constexpr unsigned kMostContent = 64;

class TwinFolders {
 public:
  // Opens the folder at relative ("" for the root) below both roots; throws std::system_error.
  TwinFolders(int rootA, int rootB, const std::string& relative);
  ~TwinFolders();
  TwinFolders(const TwinFolders&) = delete;
  TwinFolders& operator=(const TwinFolders&) = delete;

  // Creates the subfolder name in both.
  void MakeSubfolder(const std::string& name) const;
  void WriteA(const std::string& name, const FileLook& look) const;
  void WriteB(const std::string& name, const FileLook& look) const;
  // Whether file nameA in A and nameB in B have the same birth time to the second.
  bool BornTogether(const std::string& nameA, const std::string& nameB) const;

 private:
  int a_;
  int b_;
};

// Opens (creating it first) the folder path as a tree root; throws std::system_error.
int MakeRoot(const std::string& path);

}  // namespace quillmere::bench
