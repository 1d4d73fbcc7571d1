// The bare reader: every file of the folders read from start to end with read() into one
// buffer, on one thread, the folders one after another; what it read on standard output. What
// comparing contents cannot do faster than by much.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillmere-bench-read FOLDER...\n");
    return 2;
  }
  const auto buffer = std::make_unique<char[]>(kBufferBytes);
  unsigned long long files = 0;
  unsigned long long bytes = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) return 1;
      for (ssize_t count; (count = ::read(fd, buffer.get(), kBufferBytes)) > 0;) {
        bytes += static_cast<unsigned long long>(count);
      }
      ::close(fd);
      ++files;
    }
  }
  std::printf("files %llu\nbytes %llu\n", files, bytes);
  return 0;
}
