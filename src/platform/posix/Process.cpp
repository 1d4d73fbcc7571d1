// The running program on Linux: its folder from /proc/self/exe, its log's folder, its
// arguments from argv, and its standard streams.
#include "platform/Process.h"

#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "common/StandardStream.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere::platform {

namespace {

constexpr std::size_t kFirstPathSize = 256;

// The target of /proc/self/exe; empty when it cannot be read.
std::string ExecutablePath() {
  std::string path(kFirstPathSize, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length == -1) {
      SaveError(errno);
      return {};
    }
    // readlink cuts the name short without saying so: a full buffer may mean a longer name.
    if (static_cast<std::size_t>(length) < path.size()) {
      SaveError(0);
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The user's home folder: $HOME, or the user database's when it is not set.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr ? user->pw_dir : "";
}

// Where the user's programs keep their state: $XDG_STATE_HOME, unless it is unset or relative
// (which the XDG base directories say to ignore), else ~/.local/state.
std::string StateHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return state;
  return HomeFolder() + "/.local/state";
}

// Makes each missing folder of the absolute path, for the user alone as the XDG base
// directories ask. One that cannot be made is left to the opening of the log to report.
void MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    ::mkdir(path.substr(0, end).c_str(), S_IRWXU);
    if (end == std::string::npos) return;
  }
}

// Gives the standard stream fd, when it is closed, a stand-in that no write can reach
// (/dev/null, read-only): writes to it still fail (EBADF), and no file takes its number.
void HoldPlaceOfClosedStream(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
  // The lowest free number: fd itself, as the streams before it are open by now.
  ::open("/dev/null", O_RDONLY);
}

}  // namespace

const std::string_view kStandardLineBreak = "\n";

void PrepareStandardStreams() {
  ::signal(SIGPIPE, SIG_IGN);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) HoldPlaceOfClosedStream(fd);
  SaveError(0);
}

bool WriteStandardStream(StandardStream stream, std::string_view bytes) {
  const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written == -1 && errno == EINTR) continue;
    if (written == -1) {
      SaveError(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  SaveError(0);
  return true;
}

bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

// AddressSanitizer and ThreadSanitizer allocate with allocators of their own, whose memory
// glibc's trim knows nothing of, and faults on.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUILLMERE_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUILLMERE_SANITIZER_ALLOCATOR 1
#endif
#endif

void ReturnFreedMemory() {
#ifndef QUILLMERE_SANITIZER_ALLOCATOR
  ::malloc_trim(0);
#endif
}

bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

std::u16string ExecutableFolder() {
  const std::string path = ExecutablePath();
  return FromUtf8(path.substr(0, path.rfind('/')));
}

std::u16string LogFolder(const std::u16string& programFolder) {
  if (programFolder != FromUtf8(QUILLMERE_INSTALL_BINDIR)) return programFolder;
  const std::string folder = StateHome() + "/quillmere";
  MakeFolders(folder);
  return FromUtf8(folder);
}

std::vector<std::u16string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(FromUtf8(argv[i]));
  SaveError(0);
  return arguments;
}

bool OperatingSystemSupported() {
  SaveError(0);
  return true;
}

}  // namespace quillmere::platform
