// The log and report files byte for byte, a log shared by two runs, and what happens when the
// log cannot be created.
#include "output/TextOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Path.h"
#include "platform/headless/HeadlessToolkit.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16LeLine;

const std::string kByteOrderMark = "\xFF\xFE";

class TextOutputTest : public ::testing::Test {
 protected:
  std::filesystem::path LogPath() const { return folder.Path() / "QuillmereLog.txt"; }
  platform::FileHandle Open() { return OpenLog(folder.Text(), toolkit); }
  void Close(platform::FileHandle file) { platform::CloseFile(file); }

  TempFolder folder;
  platform::HeadlessToolkit toolkit;
};

TEST_F(TextOutputTest, NewLogStartsWithByteOrderMarkOnly) {
  platform::FileHandle log = Open();
  ASSERT_NE(log, platform::kNoFile);
  Close(log);
  EXPECT_EQ(ReadBytes(LogPath()), kByteOrderMark);
}

TEST_F(TextOutputTest, ReopenedLogGetsNoSecondMarkAndAppends) {
  platform::FileHandle log = Open();
  ASSERT_TRUE(AppendLine(log, u"first run"));
  Close(log);
  log = Open();
  ASSERT_TRUE(AppendLine(log, u"second run"));
  Close(log);
  EXPECT_EQ(ReadBytes(LogPath()),
            kByteOrderMark + Utf16LeLine(u"first run") + Utf16LeLine(u"second run"));
}

TEST_F(TextOutputTest, LogWrittenByAnotherProgramIsAppendedAfterItsLastByte) {
  const std::string foreign = "written elsewhere, no mark, odd length";
  folder.Write("QuillmereLog.txt", foreign);
  platform::FileHandle log = Open();
  ASSERT_TRUE(AppendLine(log, u"x"));
  Close(log);
  EXPECT_EQ(ReadBytes(LogPath()), foreign + Utf16LeLine(u"x"));
}

TEST_F(TextOutputTest, EmptyLogLeftByAnotherProgramGetsTheMark) {
  folder.Write("QuillmereLog.txt", "");
  platform::FileHandle log = Open();
  ASSERT_TRUE(AppendLine(log, u"x"));
  Close(log);
  EXPECT_EQ(ReadBytes(LogPath()), kByteOrderMark + Utf16LeLine(u"x"));
}

TEST_F(TextOutputTest, TwoRunsSharingTheLogAppendInTurnUnderOneMark) {
  // The window holds the log open while a command-line run logs to it too.
  const platform::FileHandle window = Open();
  const platform::FileHandle runner = Open();
  ASSERT_NE(window, platform::kNoFile);
  ASSERT_NE(runner, platform::kNoFile);
  std::string expected = kByteOrderMark;
  for (const std::u16string_view line : {u"window 1", u"runner 1", u"runner 2", u"window 2"}) {
    EXPECT_TRUE(AppendLine(line[0] == u'w' ? window : runner, line));
    expected += Utf16LeLine(line);
  }
  Close(window);
  Close(runner);
  EXPECT_EQ(ReadBytes(LogPath()), expected);
}

TEST_F(TextOutputTest, LinesAreTheirUtf16LeUnitsThenCrLf) {
  struct Row {
    std::u16string text;
    std::string bytes;
  };
  const Row rows[] = {
      {u"", std::string("\x0D\x00\x0A\x00", 4)},
      {u"a\tb", std::string("a\x00\x09\x00"
                            "b\x00\x0D\x00\x0A\x00",
                            10)},
      {u"\U0001F600", std::string("\x3D\xD8\x00\xDE\x0D\x00\x0A\x00", 8)},
      {u"\u00e9", std::string("\xE9\x00\x0D\x00\x0A\x00", 6)},
  };
  // A report's line at its position, a log's at its end: the same bytes.
  struct Writer {
    const char* name;
    platform::OpenMode mode;
    bool (*write)(platform::FileHandle, std::u16string_view);
  };
  const Writer writers[] = {{"WriteLine", platform::OpenMode::CreateAlways, WriteLine},
                            {"AppendLine", platform::OpenMode::OpenAlways, AppendLine}};
  for (const Writer& writer : writers) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(writer.name) + " " + testing::PrintToString(row.text));
      const auto path = folder.Path() / "line.txt";
      std::filesystem::remove(path);
      platform::FileHandle file = platform::OpenForWriting(path.u16string(), writer.mode);
      ASSERT_NE(file, platform::kNoFile);
      EXPECT_TRUE(writer.write(file, row.text));
      Close(file);
      EXPECT_EQ(ReadBytes(path), row.bytes);
    }
  }
}

TEST_F(TextOutputTest, LineWithoutFileReportsFailure) {
  EXPECT_FALSE(WriteLine(platform::kNoFile, u"lost"));
  EXPECT_FALSE(AppendLine(platform::kNoFile, u"lost"));
}

TEST_F(TextOutputTest, LogThatCannotBeCreatedIsNamedInAMessage) {
  std::u16string prompt, title;
  platform::MessageIcon icon = platform::MessageIcon::None;
  toolkit.OnMessage = [&](std::u16string_view p, platform::MessageIcon i, std::u16string_view t) {
    prompt = p, icon = i, title = t;
  };
  const std::u16string missing = folder.Text() + platform::kPathSeparator + u"missing";
  EXPECT_EQ(OpenLog(missing, toolkit), platform::kNoFile);
  EXPECT_EQ(prompt, u"Could not create \r\n\r\n" + missing + platform::kPathSeparator +
                        u"QuillmereLog.txt");
  EXPECT_EQ(icon, platform::MessageIcon::Information);
  EXPECT_EQ(title, u"Orwend's Quillmere");
}

}  // namespace
}  // namespace quillmere
