// Writable files on a real temporary folder: the two open modes, a report held by one handle,
// exact bytes, appending from several handles, failures, and drive-letter paths.
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Path.h"
#include "platform/SystemError.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"

namespace quillmere::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Puts a separator between the two unconditionally, so folder must not end in one; "Q:" therefore
// works as the root of a drive.
std::u16string Join(const std::u16string& folder, std::u16string_view name) {
  return folder + kPathSeparator + std::u16string(name);
}

// Passes the length along, so a NUL inside the text does not end it.
bool WriteText(FileHandle file, std::string_view bytes) {
  return WriteBytes(file, bytes.data(), bytes.size());
}

class TextFileTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  // Built from temp_, which must stay declared above it, since members are initialized in the
  // order of their declaration.
  const std::u16string file_ = Join(temp_.Text(), u"report.txt");
};

TEST_F(TextFileTest, CreateAlwaysReplacesAnExistingFile) {
  // Longer than "new", so bytes left over from the old content would show in the final comparison.
  const auto written = temp_.Write("report.txt", "an older and longer report");
  OwnedFile file = OpenForWriting(file_, OpenMode::CreateAlways);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(SavedError(), 0);
  EXPECT_TRUE(WriteText(file.Get(), "new"));
  file.Close();
  EXPECT_EQ(ReadBytes(written), "new");
}

TEST_F(TextFileTest, CreateAlwaysIsRefusedWhileAnotherHandleHoldsTheFile) {
  OwnedFile held = OpenForWriting(file_, OpenMode::CreateAlways);
  ASSERT_TRUE(held.IsOpen());
  ASSERT_TRUE(WriteText(held.Get(), "kept"));

  // The refusal has to come before the file is emptied: "kept" must still be there afterwards.
  EXPECT_FALSE(OpenForWriting(file_, OpenMode::CreateAlways).IsOpen());
  EXPECT_NE(SavedError(), 0);

  held.Close();
  EXPECT_EQ(ReadBytes(temp_.Path() / "report.txt"), "kept");
  // Once the holder has closed, the same call succeeds and empties the file.
  OwnedFile reopened = OpenForWriting(file_, OpenMode::CreateAlways);
  EXPECT_TRUE(reopened.IsOpen());
  reopened.Close();
  EXPECT_EQ(ReadBytes(temp_.Path() / "report.txt"), "");
}

TEST_F(TextFileTest, OpenAlwaysKeepsTheContentAndSeekToEndAppendsAfterTheLastByte) {
  const auto written = temp_.Write("report.txt", "first line\r\n");
  OwnedFile file = OpenForWriting(file_, OpenMode::OpenAlways);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(SavedError(), 0);
  EXPECT_TRUE(SeekToEnd(file.Get()));
  EXPECT_TRUE(WriteText(file.Get(), "second"));
  EXPECT_TRUE(FlushFile(file.Get()));
  file.Close();
  // Close must leave the saved error at zero too, not just the calls before it.
  EXPECT_EQ(SavedError(), 0);
  EXPECT_EQ(ReadBytes(written), "first line\r\nsecond");
}

TEST_F(TextFileTest, HandlesAppendingInTurnNeverWriteOverEachOther) {
  // Two handles on one file, as two processes sharing a log have.
  const auto written = temp_.Write("report.txt", "0");
  OwnedFile first = OpenForWriting(file_, OpenMode::OpenAlways);
  OwnedFile second = OpenForWriting(file_, OpenMode::OpenAlways);
  ASSERT_TRUE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  // The first character picks the handle, so the two take turns. With a position of its own, still
  // at 1 after the "0", the second handle would put "b1" over "a1"; each append has to find the
  // current end, giving nine bytes in all.
  for (const std::string_view piece : {"a1", "b1", "a2", "b2"}) {
    EXPECT_TRUE(
        AppendBytes(piece[0] == 'a' ? first.Get() : second.Get(), piece.data(), piece.size()));
    EXPECT_EQ(SavedError(), 0);
  }
  first.Close();
  second.Close();
  EXPECT_EQ(ReadBytes(written), "0a1b1a2b2");
}

TEST_F(TextFileTest, WriteIfEmptyWritesOnlyIntoAnEmptyFileAndOnlyOnce) {
  struct Row {
    const char* before;
    std::string after;
  };
  // An empty file ends as "mark!", with the mark from the first handle alone; a file holding "x"
  // ends as "x!".
  const Row rows[] = {{"", "mark"}, {"x", "x"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    const auto written = temp_.Write("report.txt", row.before);
    OwnedFile first = OpenForWriting(file_, OpenMode::OpenAlways);
    OwnedFile second = OpenForWriting(file_, OpenMode::OpenAlways);
    ASSERT_TRUE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());
    EXPECT_TRUE(WriteIfEmpty(first.Get(), "mark", 4));
    // The file now holds at least one byte, so nothing is written, and that is still a success:
    // true means no error, not that bytes went in.
    EXPECT_TRUE(WriteIfEmpty(second.Get(), "mark", 4));
    // Shows that the second handle, having written no mark, still appends behind the first one's.
    EXPECT_TRUE(AppendBytes(second.Get(), "!", 1));
    first.Close();
    second.Close();
    EXPECT_EQ(ReadBytes(written), row.after + "!");
  }
}

TEST_F(TextFileTest, BothModesCreateAMissingFile) {
  for (const OpenMode mode : {OpenMode::CreateAlways, OpenMode::OpenAlways}) {
    SCOPED_TRACE(mode == OpenMode::CreateAlways ? "CreateAlways" : "OpenAlways");
    const std::u16string name = Join(temp_.Text(), u"new.txt");
    // The first pass leaves the file behind, so it is removed for the second; when it is not
    // there, remove merely returns false.
    std::filesystem::remove(temp_.Path() / "new.txt");
    OwnedFile file = OpenForWriting(name, mode);
    ASSERT_TRUE(file.IsOpen());
    file.Close();
    EXPECT_EQ(ReadBytes(temp_.Path() / "new.txt"), "");
  }
}

TEST_F(TextFileTest, WriteBytesWritesEveryByteExactly) {
  // Every byte value, including NUL, CR and LF, which no text mode may touch.
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
  bytes += "\n\r\n";
  OwnedFile file = OpenForWriting(file_, OpenMode::CreateAlways);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(WriteText(file.Get(), bytes));
  EXPECT_EQ(SavedError(), 0);
  // Writing no bytes to an open file succeeds and adds nothing, unlike the same call without a
  // file.
  EXPECT_TRUE(WriteText(file.Get(), ""));
  file.Close();
  EXPECT_EQ(ReadBytes(temp_.Path() / "report.txt"), bytes);
}

TEST_F(TextFileTest, WritingToNoFileFailsWithAnError) {
  struct Row {
    const char* writer;
    // One pointer type serves the three writers, so their signatures have to stay alike.
    bool (*write)(FileHandle, const void*, std::size_t);
  };
  const Row rows[] = {
      {"WriteBytes", WriteBytes}, {"AppendBytes", AppendBytes}, {"WriteIfEmpty", WriteIfEmpty}};
  for (const Row& row : rows) {
    // The empty text is there to show that a missing file is an error even when there would be
    // nothing to write.
    for (const std::string_view bytes : {"lost line", ""}) {
      SCOPED_TRACE(std::string(row.writer) + " of " + std::to_string(bytes.size()) + " bytes");
      // Cleared in each pass, or the error of the previous one would satisfy the check below.
      SaveError(0);
      EXPECT_FALSE(row.write(kNoFile, bytes.data(), bytes.size()));
      EXPECT_NE(SavedError(), 0);
    }
  }
}

TEST_F(TextFileTest, OpeningInAMissingFolderFails) {
  for (const OpenMode mode : {OpenMode::CreateAlways, OpenMode::OpenAlways}) {
    SCOPED_TRACE(mode == OpenMode::CreateAlways ? "CreateAlways" : "OpenAlways");
    SaveError(0);
    EXPECT_FALSE(
        OpenForWriting(Join(Join(temp_.Text(), u"missing"), u"report.txt"), mode).IsOpen());
    EXPECT_NE(SavedError(), 0);
  }
  // Neither mode may make the missing folder on the way to failing.
  EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "missing"));
}

TEST_F(TextFileTest, DriveLetterPathLeadsIntoTheMappedFolder) {
  // Q leads to the temporary folder while this object lives, so the file written through the
  // letter can be read back by its real path.
  const test::DriveScope drive(u'Q', temp_.Text());
  const std::u16string onDrive = Join(u"Q:", u"QuillmereLog.txt");
  OwnedFile file = OpenForWriting(onDrive, OpenMode::OpenAlways);
  ASSERT_TRUE(file.IsOpen());
  // The length is given as 2 because the bytes are raw and not text to be measured; they must
  // arrive unconverted.
  EXPECT_TRUE(AppendBytes(file.Get(), "\xFF\xFE", 2));
  file.Close();
  EXPECT_EQ(ReadBytes(temp_.Path() / "QuillmereLog.txt"), "\xFF\xFE");
}

}  // namespace
}  // namespace quillmere::platform
