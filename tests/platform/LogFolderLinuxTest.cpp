// Where the log of a program installed on Linux goes: the user's state folder, made when
// missing, as the XDG base directories say.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Process.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

// An environment variable set (or, for nullptr, unset) for a scope; the value before put back.
class EnvironmentScope {
 public:
  EnvironmentScope(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before Set runs, because the pointer getenv returns
    // may go stale once the environment changes. A variable that was unset leaves old_ empty.
    if (const char* old = ::getenv(name)) old_ = old;
    Set(value);
  }
  // An empty old_ unsets the variable again instead of leaving it set to "", which a program can
  // tell apart from unset.
  ~EnvironmentScope() { Set(old_ ? old_->c_str() : nullptr); }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      ::setenv(name_.c_str(), value, 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> old_;
};

const std::u16string kInstalledFolder = fs::path(QUILLMERE_INSTALL_BINDIR).u16string();

TEST(LogFolderLinuxTest, ProgramOutsideTheInstalledFolderKeepsItsLogBesideItself) {
  test::TempFolder state;
  const EnvironmentScope stateHome("XDG_STATE_HOME", state.Path().c_str());
  // The folder must match the installed one exactly: a subfolder of it counts as outside, just as
  // the test program's own folder and an unrelated path do.
  for (const std::u16string& folder :
       {ExecutableFolder(), kInstalledFolder + u"/sub", std::u16string(u"/opt/quillmere")}) {
    EXPECT_EQ(LogFolder(folder), folder);
  }
  // XDG_STATE_HOME points here throughout, so a folder made by mistake would show up.
  EXPECT_TRUE(fs::is_empty(state.Path()));
}

TEST(LogFolderLinuxTest, InstalledProgramMakesItsFolderInTheStateHomeForTheUserAlone) {
  test::TempFolder state;
  // Neither "not" nor "yet" exists, so LogFolder has to make the parents as well as the last
  // folder.
  const fs::path home = state.Path() / "not" / "yet";
  const EnvironmentScope stateHome("XDG_STATE_HOME", home.c_str());
  const fs::path folder(LogFolder(kInstalledFolder));
  EXPECT_EQ(folder, home / "quillmere");
  ASSERT_TRUE(fs::is_directory(folder));
  struct stat status {};
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  // st_mode also carries the file type; the mask leaves the permission bits to compare.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  // Made already: the same folder, nothing else.
  EXPECT_EQ(fs::path(LogFolder(kInstalledFolder)), folder);
}

TEST(LogFolderLinuxTest, WithoutAnAbsoluteStateHomeTheLogIsInTheHomesLocalState) {
  // The cast gives the braced list one element type; a bare nullptr next to string literals would
  // not compile.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/state"}) {
    SCOPED_TRACE(value != nullptr ? value : "(unset)");
    // A fresh home for each value, so the folder found below was made in this pass and not by an
    // earlier one.
    test::TempFolder home;
    const EnvironmentScope homeScope("HOME", home.Path().c_str());
    const EnvironmentScope stateHome("XDG_STATE_HOME", value);
    const fs::path expected = home.Path() / ".local" / "state" / "quillmere";
    EXPECT_EQ(fs::path(LogFolder(kInstalledFolder)), expected);
    EXPECT_TRUE(fs::is_directory(expected));
  }
}

}  // namespace
}  // namespace quillmere::platform
