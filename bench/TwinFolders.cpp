// Writing the twin trees with plain open/write/close: no fsync, nothing read back but a
// birth time now and then.
#include "TwinFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quillmere::bench {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

[[noreturn]] void Throw(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

int OpenFolder(int at, const std::string& relative) {
  const int fd = ::openat(at, relative.empty() ? "." : relative.c_str(), kFolderFlags);
  if (fd == -1) Throw("cannot open folder " + relative);
  return fd;
}

void MakeFolder(int at, const std::string& name) {
  if (::mkdirat(at, name.c_str(), kFolderMode) == -1) Throw("cannot create folder " + name);
}

// Both times are set, so that nothing of the write's own moment is left in the file.
void WriteFile(int folder, const std::string& name, const FileLook& look) {
  static const char kContent[kMostContent] = {};
  const int fd = ::openat(folder, name.c_str(), kNewFileFlags, kFileMode);
  if (fd == -1) Throw("cannot create file " + name);
  const timespec times[2] = {look.written, look.written};
  const bool ok = (look.size == 0 || ::write(fd, kContent, look.size) == look.size) &&
                  ::futimens(fd, times) == 0;
  if (!ok) Throw("cannot write file " + name);
  if (::close(fd) == -1) Throw("cannot close file " + name);
}

long long BirthSecond(int folder, const std::string& name) {
  struct statx info;
  if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) == -1) {
    Throw("cannot read the birth time of " + name);
  }
  return (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime.tv_sec : 0;
}

// Creates the folder path and opens it as a tree root.
int MakeRoot(const std::string& path) {
  if (::mkdir(path.c_str(), kFolderMode) == -1) Throw("cannot create " + path);
  return OpenFolder(AT_FDCWD, path);
}

}  // namespace

// A failure ends the program, so what is open by then is left to it.
TwinFolders TwinFolders::MakeRoots(const std::string& output) {
  std::filesystem::create_directories(output);
  const int a = MakeRoot(output + "/A");
  return TwinFolders(a, MakeRoot(output + "/B"));
}

TwinFolders::TwinFolders(const TwinFolders& parent, const std::string& relative)
    : a_(OpenFolder(parent.a_, relative)), b_(OpenFolder(parent.b_, relative)) {}

TwinFolders::~TwinFolders() {
  ::close(a_);
  ::close(b_);
}

void TwinFolders::MakeSubfolder(const std::string& name) const {
  MakeFolder(a_, name);
  MakeFolder(b_, name);
}

void TwinFolders::WriteA(const std::string& name, const FileLook& look) const {
  WriteFile(a_, name, look);
}

void TwinFolders::WriteB(const std::string& name, const FileLook& look) const {
  WriteFile(b_, name, look);
}

bool TwinFolders::BornTogether(const std::string& nameA, const std::string& nameB) const {
  return BirthSecond(a_, nameA) == BirthSecond(b_, nameB);
}

}  // namespace quillmere::bench
