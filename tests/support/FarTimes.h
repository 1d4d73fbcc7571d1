// Linux only: a place for files dated anywhere in 64-bit seconds, and setting such dates.
// ext4 (the usual /tmp) keeps 1901 to 2446 only; tmpfs (/dev/shm) keeps any time.
#pragma once

#include <fcntl.h>
#include <stdint.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quillmere::test {

// Sets the last-write time of file to seconds since 1970 UTC; false when it does not stick.
inline bool SetLastWriteSeconds(const std::filesystem::path& file, std::int64_t seconds) {
  const timespec times[] = {{0, UTIME_OMIT}, {seconds, 0}};
  struct stat info;
  return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0 && ::stat(file.c_str(), &info) == 0 &&
         info.st_mtim.tv_sec == seconds;
}

// A folder in which new files keep any 64-bit time, or none on this machine.
inline std::optional<std::filesystem::path> FarTimesParent() {
  const std::filesystem::path parent = "/dev/shm";
  std::error_code error;
  const std::filesystem::path probe = parent / ("quillmere-probe-" + std::to_string(::getpid()));
  if (!std::filesystem::is_directory(parent, error)) return std::nullopt;
  const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  if (fd == -1) return std::nullopt;
  ::close(fd);
  const bool keeps = SetLastWriteSeconds(probe, INT64_MIN) && SetLastWriteSeconds(probe, INT64_MAX);
  std::filesystem::remove(probe, error);
  if (!keeps) return std::nullopt;
  return parent;
}

}  // namespace quillmere::test
