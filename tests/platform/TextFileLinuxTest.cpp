// Linux only: a drive letter mapped to no folder leads nowhere (on Windows it is the drive
// itself); what another user places under a report's name in a shared folder is never written
// through (Wine shows a program no symbolic links); the owner's own link to the log is followed.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::RunAsNobody;
using test::TempFolder;

TEST(TextFileLinuxTest, PathOnAnUnmappedLetterDoesNotOpen) {
  for (const OpenMode mode : {OpenMode::CreateAlways, OpenMode::OpenAlways}) {
    SCOPED_TRACE(mode == OpenMode::CreateAlways ? "CreateAlways" : "OpenAlways");
    // To Linux this is an ordinary relative path into a folder named "Q:". The open must treat it
    // as a drive path and report ENOENT, even in the modes that create missing files.
    EXPECT_FALSE(OpenForWriting(u"Q:/QuillmereLog.txt", mode).IsOpen());
    EXPECT_EQ(SavedError(), ENOENT);
  }
}

TEST(TextFileLinuxTest, WhatAnotherUserPlacedUnderTheNameIsNeverWrittenThrough) {
  if (!test::CanActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  TempFolder mine;
  const fs::path own = mine.Write("own.txt", "the user's own file");
  const fs::path missing = mine.Path() / "not-there-yet.txt";
  // Each row gives the rights of the shared folder and a function that puts something under the
  // report's name as another user, returning whether that worked.
  struct Row {
    const char* what;
    fs::perms folder;
    std::function<bool(const fs::path&)> plant;
  };
  const fs::perms shared = fs::perms::all;
  // Linux can itself refuse to follow another user's link in a sticky folder open to all. The row
  // without the sticky bit lies outside that protection, so there the refusal has to come from
  // OpenForWriting.
  const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
  const auto linkTo = [](const fs::path& target) {
    // The target is captured by value because the returned function is called after linkTo has
    // ended.
    return [target](const fs::path& name) { return RunAsNobody({"ln", "-s", target, name}); };
  };
  // Opening a FIFO for writing normally blocks until a reader comes, so a plain open would hang
  // here instead of failing.
  const auto fifo = [](const fs::path& name) { return RunAsNobody({"mkfifo", name}); };
  const Row rows[] = {
      {"a link to the user's file, in a sticky shared folder", sticky, linkTo(own)},
      {"a link to the user's file, in a shared folder", shared, linkTo(own)},
      {"a dangling link", sticky, linkTo(missing)},
      {"a FIFO that no one reads, which must not keep the run waiting", sticky, fifo},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    // Must come before planting: the other user needs write permission to create the entry.
    fs::permissions(folder.Path(), row.folder);
    const fs::path name = folder.Path() / "Attributes-A-B.txt";
    ASSERT_TRUE(row.plant(name));

    EXPECT_FALSE(OpenForWriting(name.u16string(), OpenMode::CreateAlways).IsOpen());
    EXPECT_NE(SavedError(), 0);
    // Compares two truth values: the link rows must save kSymbolicLinkError, and the FIFO row some
    // other error.
    EXPECT_EQ(SavedError() == kSymbolicLinkError, fs::is_symlink(name));
    EXPECT_EQ(ReadBytes(own), "the user's own file");
    // Following the dangling link with a creating open would have made this file.
    EXPECT_FALSE(fs::exists(missing));
  }
}

TEST(TextFileLinuxTest, LogThroughTheOwnersOwnLinkIsAppendedToItsTarget) {
  TempFolder program, elsewhere;
  const fs::path log = elsewhere.Write("QuillmereLog.txt", "old");
  fs::create_symlink(log, program.Path() / "QuillmereLog.txt");
  // Here link and target both belong to the user running the test, so the open goes through and
  // the bytes land after "old" in the other folder.
  OwnedFile file =
      OpenForWriting((program.Path() / "QuillmereLog.txt").u16string(), OpenMode::OpenAlways);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(AppendBytes(file.Get(), "new", 3));
  file.Close();
  EXPECT_EQ(ReadBytes(log), "oldnew");
}

}  // namespace
}  // namespace quillmere::platform
