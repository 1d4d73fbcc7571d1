// Linux: quillmere-compare as a process of its own: its arguments are the system's bytes, a
// current folder deeper than PATH_MAX serves, and running out of memory is trapped.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "platform/Utf.h"
#include "support/TempFolder.h"
#include "support/Utf16File.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using test::ChildOutcome;

constexpr rlim_t kMiB = 1024 * 1024;

// Removes everything in the folder open as fd by descriptors alone, however deep it goes.
void RemoveInside(int fd) {
  DIR* dir = ::fdopendir(::dup(fd));
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || ::unlinkat(fd, name.c_str(), 0) == 0) continue;
    const int inner = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner == -1) continue;
    RemoveInside(inner);
    ::close(inner);
    ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
  }
  ::closedir(dir);
}

// A chain of folders in a temporary folder whose path is longer than PATH_MAX: made, entered
// and removed by descriptors, as no path reaches its end.
class DeepFolder {
 public:
  static constexpr std::size_t kLevels = 24;
  static constexpr std::size_t kNameLength = 200;

  DeepFolder() : fd_(::open(root_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const std::string name(kNameLength, 'd');
    for (std::size_t level = 0; level < kLevels; ++level) {
      ::mkdirat(fd_, name.c_str(), 0755);
      const int inner = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (level > 0) ::close(fd_);
      fd_ = inner;
    }
  }
  ~DeepFolder() {
    ::close(fd_);
    const int root = ::open(root_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    RemoveInside(root);
    ::close(root);
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  int Fd() const { return fd_; }
  std::size_t PathLength() const {
    return root_.Path().native().size() + kLevels * (kNameLength + 1);
  }

 private:
  test::TempFolder root_;
  int fd_;
};

// The bytes of the file name in the folder open as fd.
std::string ReadAt(int fd, const char* name) {
  const int file = ::openat(fd, name, O_RDONLY | O_CLOEXEC);
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(file);
  return bytes;
}

class RunnerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = ::open(work.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_NE(folder, -1);
  }
  void TearDown() override { ::close(folder); }

  ChildOutcome Run(const std::vector<std::string>& args, std::optional<rlim_t> addressSpace = {}) {
    return test::RunChild(program.Path(), {args, folder, test::OutputTo::Pipe, addressSpace});
  }

  // The least address space, to a quarter of a MiB, that a comparison of two empty folders
  // runs in; nullopt when even a GiB is too little (a sanitizer reserves far more).
  std::optional<rlim_t> LeastAddressSpace() {
    work.MakeFolder("empty-a");
    work.MakeFolder("empty-b");
    auto runs = [this](rlim_t limit) { return Run({"empty-a", "empty-b"}, limit).status == 0; };
    rlim_t tooLittle = kMiB;
    rlim_t enough = 1024 * kMiB;
    if (!runs(enough)) return std::nullopt;
    while (enough - tooLittle > kMiB / 4) {
      const rlim_t middle = tooLittle + (enough - tooLittle) / 2;
      (runs(middle) ? enough : tooLittle) = middle;
    }
    return enough;
  }

  test::ProgramCopy program;
  test::TempFolder work;
  int folder = -1;
};

TEST_F(RunnerProcessTest, ArgumentsAreTheBytesTheSystemPassed) {
  work.Write("a\xFF/only-a.txt", "a");
  work.MakeFolder("b\xC3");
  struct Row {
    std::vector<std::string> args;
    int status;
    std::string printed;
    std::string said;
  };
  const Row rows[] = {
      {{"a\xFF", "b\xC3"}, 1, "Files on drive A not on drive B = 1\n", ""},
      {{"a\xFF", "gone\xFF"}, 2, "", "quillmere-compare: gone<0xFF>: No such file or directory\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.back());
    const ChildOutcome outcome = Run(row.args);
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_NE(outcome.out.find(row.printed), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.err, row.said);
  }
}

TEST_F(RunnerProcessTest, ACurrentFolderDeeperThanPathMaxServes) {
  const DeepFolder deep;
  ASSERT_GT(deep.PathLength(), static_cast<std::size_t>(PATH_MAX));
  ::mkdirat(deep.Fd(), "a", 0755);
  ::mkdirat(deep.Fd(), "b", 0755);
  ::close(::openat(deep.Fd(), "a/only-a.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));

  const ChildOutcome outcome =
      test::RunChild(program.Path(), {{"a", "b"}, deep.Fd(), test::OutputTo::Pipe, {}});
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  const std::u16string report = test::Utf16Text(ReadAt(deep.Fd(), "Attributes-A-B.txt"));
  EXPECT_NE(report.find(u"\r\n(Not on B) A:/only-a.txt\r\n"), std::u16string::npos);
  // The drives are described by the file system that holds them, not the one of /proc that
  // reaches them.
  EXPECT_NE(report.find(u" drive A("), std::u16string::npos);
  EXPECT_EQ(report.find(u"proc drive"), std::u16string::npos) << platform::ToUtf8(report);
}

TEST_F(RunnerProcessTest, RunningOutOfMemoryIsTrappedAndExitsTwo) {
  const std::optional<rlim_t> least = LeastAddressSpace();
  if (!least) GTEST_SKIP() << "the program does not run in a limited address space";
  // 20,000 long names need many times the 3 MiB left to the walk.
  const std::string tail(240, 'n');
  for (int i = 0; i < 20'000; ++i) work.Write("many/" + std::to_string(i) + tail, "");
  work.MakeFolder("none");

  const ChildOutcome outcome = Run({"many", "none"}, *least + 3 * kMiB);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "quillmere-compare: (OUT_OF_MEMORY)\n");
  EXPECT_NE(outcome.out.find(": Building list of files on drive A.\n"), std::string::npos)
      << outcome.out;
  EXPECT_EQ(test::ReadBytes(work.Path() / "Attributes-A-B.txt").substr(0, 2), "\xFF\xFE");
}

}  // namespace
}  // namespace quillmere
