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
  // Creates the folders output/A and output/B, which must not exist yet (and output, if need
  // be), and opens them as the roots of the two trees; throws std::system_error.
  static TwinFolders MakeRoots(const std::string& output);
  // Opens the folder at relative ("" for their own) below both of parent's folders; throws
  // std::system_error.
  TwinFolders(const TwinFolders& parent, const std::string& relative);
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
  TwinFolders(int a, int b) : a_(a), b_(b) {}

  int a_;
  int b_;
};

}  // namespace quillmere::bench
