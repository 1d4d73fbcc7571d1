// The log and report files byte for byte, a log shared by two runs, and what happens when the
// log cannot be created.
#include "output/TextOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Path.h"
#include "platform/SystemError.h"
#include "support/RecordingView.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16LeLine;

// The tests open a log in a temporary folder, append lines to it, close it and compare the file's
// raw bytes with a string put together from the mark and the encoded lines. The fixture's view
// records what OpenLog tells the user, so a failed opening is checked by its message. The last
// row-driven test holds the two ways of writing a line, into a block of bytes and into a file, to
// the same expected bytes.
const std::string kByteOrderMark = "\xFF\xFE";

class TextOutputTest : public ::testing::Test {
 protected:
  std::filesystem::path LogPath() const { return folder.Path() / "QuillmereLog.txt"; }
  platform::OwnedFile Open() { return OpenLog(folder.Text(), view); }

  // GoogleTest builds a new fixture for each test, so no log and no message is carried from one
  // test to the next.
  TempFolder folder;
  test::RecordingView view;
};

TEST_F(TextOutputTest, NewLogStartsWithByteOrderMarkOnly) {
  platform::OwnedFile log = Open();
  ASSERT_TRUE(log.IsOpen());
  log.Close();
  EXPECT_EQ(ReadBytes(LogPath()), kByteOrderMark);
}

TEST_F(TextOutputTest, ReopenedLogGetsNoSecondMarkAndAppends) {
  platform::OwnedFile log = Open();
  ASSERT_TRUE(AppendLine(log.Get(), u"first run"));
  log.Close();
  // The file now holds the mark and a line, so this opening must leave it as it is.
  log = Open();
  ASSERT_TRUE(AppendLine(log.Get(), u"second run"));
  log.Close();
  EXPECT_EQ(ReadBytes(LogPath()),
            kByteOrderMark + Utf16LeLine(u"first run") + Utf16LeLine(u"second run"));
}

TEST_F(TextOutputTest, LogWrittenByAnotherProgramIsAppendedAfterItsLastByte) {
  const std::string foreign = "written elsewhere, no mark, odd length";
  // A file that already has content gets no mark, neither in front of it nor after it; only the
  // new line is added.
  folder.Write("QuillmereLog.txt", foreign);
  platform::OwnedFile log = Open();
  ASSERT_TRUE(AppendLine(log.Get(), u"x"));
  log.Close();
  EXPECT_EQ(ReadBytes(LogPath()), foreign + Utf16LeLine(u"x"));
}

TEST_F(TextOutputTest, EmptyLogLeftByAnotherProgramGetsTheMark) {
  // What decides about the mark is that the file is empty, not that this opening created it.
  folder.Write("QuillmereLog.txt", "");
  platform::OwnedFile log = Open();
  ASSERT_TRUE(AppendLine(log.Get(), u"x"));
  log.Close();
  EXPECT_EQ(ReadBytes(LogPath()), kByteOrderMark + Utf16LeLine(u"x"));
}

TEST_F(TextOutputTest, TwoRunsSharingTheLogAppendInTurnUnderOneMark) {
  // The window holds the log open while a command-line run logs to it too.
  platform::OwnedFile window = Open();
  // The first opening has already written the mark, so this one finds a file that is not empty.
  platform::OwnedFile runner = Open();
  ASSERT_TRUE(window.IsOpen());
  ASSERT_TRUE(runner.IsOpen());
  std::string expected = kByteOrderMark;
  // The order makes "window 2" follow two lines of the other handle. A handle that wrote at its
  // own remembered position would overwrite them.
  for (const std::u16string_view line : {u"window 1", u"runner 1", u"runner 2", u"window 2"}) {
    EXPECT_TRUE(AppendLine(line[0] == u'w' ? window.Get() : runner.Get(), line));
    expected += Utf16LeLine(line);
  }
  window.Close();
  runner.Close();
  EXPECT_EQ(ReadBytes(LogPath()), expected);
}

TEST_F(TextOutputTest, LinesAreTheirUtf16LeUnitsThenCrLf) {
  struct Row {
    std::u16string text;
    std::string bytes;
  };
  // The lengths are given because the bytes contain zeros, at which a plain literal would end. The
  // literal of "a\tb" is split before its "b", since "b" is a hex digit and would be taken into
  // the escape. The emoji becomes the surrogates D83D DE00, low byte first: 3D D8 00 DE.
  const Row rows[] = {
      {u"", std::string("\x0D\x00\x0A\x00", 4)},
      {u"a\tb", std::string("a\x00\x09\x00"
                            "b\x00\x0D\x00\x0A\x00",
                            10)},
      {u"\U0001F600", std::string("\x3D\xD8\x00\xDE\x0D\x00\x0A\x00", 8)},
      {u"\u00e9", std::string("\xE9\x00\x0D\x00\x0A\x00", 6)},
  };
  // A report's line in its block, a log's written at its end: the same bytes.
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    // The byte already there shows that the line is added to the block; were the block cleared
    // first, the comparison from the second byte on would fail.
    std::vector<unsigned char> bytes = {'x'};
    AppendLineBytes(row.text, bytes);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.end()), row.bytes);
    const auto path = folder.Path() / "line.txt";
    // Each row needs an empty file, or its bytes would follow those of the row before. Removing a
    // file that does not exist, as in the first row, is no error.
    std::filesystem::remove(path);
    platform::OwnedFile file =
        platform::OpenForWriting(path.u16string(), platform::OpenMode::OpenAlways);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(AppendLine(file.Get(), row.text));
    file.Close();
    EXPECT_EQ(ReadBytes(path), row.bytes);
  }
}

TEST_F(TextOutputTest, LineWithoutFileReportsFailure) {
  EXPECT_FALSE(AppendLine(platform::kNoFile, u"lost"));
}

TEST_F(TextOutputTest, LogThatCannotBeCreatedIsNamedInAMessage) {
  const std::u16string missing = folder.Text() + platform::kPathSeparator + u"missing";
  EXPECT_FALSE(OpenLog(missing, view).IsOpen());
  // Read at once, before another call can replace the saved error.
  const std::int32_t error = platform::SavedError();
  // This must stop the test on failure, as the next line takes the first message.
  ASSERT_EQ(view.Messages.size(), 1u);
  const test::ShownMessage& message = view.Messages[0];
  EXPECT_EQ(message.Prompt, u"Could not create \r\n\r\n" + missing + platform::kPathSeparator +
                                u"QuillmereLog.txt");
  EXPECT_EQ(message.Icon, platform::MessageIcon::Information);
  EXPECT_EQ(message.Title, u"Orwend's Quillmere");
  // For the runner's line on standard error: why the system refused.
  EXPECT_NE(message.Error, 0);
  EXPECT_EQ(message.Error, error);
}

}  // namespace
}  // namespace quillmere
