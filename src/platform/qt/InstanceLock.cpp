// The single-instance lock: flock on "quillmere.lock" in the user's runtime folder.
#include "platform/qt/InstanceLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quillmere::platform {

namespace {

// The constructor picks a folder, opens or creates the lock file there and tries flock without
// waiting. The descriptor kept in file_ carries the lock, so it stays open until the destructor
// closes it. A failure before flock leaves file_ at -1 and HeldElsewhere() false.
constexpr char kLockFileName[] = "quillmere.lock";

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// Creates folder readable and writable by the user alone, unless it is there already.
bool MakePrivateFolder(const std::string& folder) {
  return ::mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

}  // namespace

std::optional<std::string> InstanceLockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') return runtime;
  const std::string home = HomeFolder();
  if (home.empty()) return std::nullopt;
  const std::string cache = home + "/.cache";
  const std::string folder = cache + "/quillmere";
  // One mkdir call makes one level, so .cache has to be there before the folder inside it.
  if (!MakePrivateFolder(cache) || !MakePrivateFolder(folder)) return std::nullopt;
  return folder;
}

InstanceLock::InstanceLock() {
  const auto folder = InstanceLockFolder();
  if (!folder) return;
  const std::string path = *folder + "/" + kLockFileName;
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (file_ == -1) return;
  if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  // Read before close, which may change errno. Only EWOULDBLOCK shows that another open of the
  // file holds the lock; any other flock error leaves the answer false.
  heldElsewhere_ = errno == EWOULDBLOCK;
  ::close(file_);
  file_ = -1;
}

InstanceLock::~InstanceLock() {
  if (file_ != -1) ::close(file_);
}

}  // namespace quillmere::platform
