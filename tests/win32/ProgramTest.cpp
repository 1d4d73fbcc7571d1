// quillmere.exe as its user meets it, driven from outside under Wine: a comparison of two
// drives mapped to fixture folders (report, log and status list), the refusals of a row
// naming one drive twice, of the close box, and of a second copy, and taskkill.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LinePattern.h"
#include "MessageBoxReader.h"
#include "ProgramUnderTest.h"
#include "platform/win32/WideText.h"
#include "support/Utf16File.h"

namespace quillmere::platform {
namespace {

// Drives the built program as a separate process and checks its windows, its exit code and the
// files it leaves. The fixture puts a copy of the program in a folder named after the test,
// launches it and waits for its window before the test body runs. The comparison test writes known
// files to M: and N:, runs one row, and holds the status list, report and log against lines built
// here from the same drive labels and summary. Files are read after the process has ended, while
// the status list must be read before that. The environment has to supply QM_SCRATCH and
// QM_PROGRAM.
constexpr wchar_t kTitle[] = L"Orwend's Quillmere";
constexpr int kScreenshotAttempts = 500;  // of 20 ms each
constexpr DWORD kTaskkillTimeoutMs = 10000;

// The scratch folder of this run and the program under test, both from the wrapper script.
std::wstring Scratch() {
  return FromUnixPath(EnvironmentVariable(L"QM_SCRATCH"));
}
std::wstring Program() {
  return FromUnixPath(EnvironmentVariable(L"QM_PROGRAM"));
}

// Creates the file or replaces an earlier one, so a rerun starts from the same content. The
// function returns void because a fatal ASSERT can only be used in such a function.
void WriteFixtureFile(const std::wstring& path, const std::string& content) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << std::string(path.begin(), path.end());
  DWORD written = 0;
  ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  // 4 March 2006, 09:05:07 UTC, for creation and last write alike.
  const SYSTEMTIME when{2006, 3, 6, 4, 9, 5, 7, 0};
  // The times are set through the same handle after the write, since writing later would move the
  // last write time again. With equal times on all fixture files, differences must come from
  // names, sizes or content.
  FILETIME time{};
  ::SystemTimeToFileTime(&when, &time);
  ::SetFileTime(file, &time, &time, &time);
  ::CloseHandle(file);
}

// M: and N: share same.txt, differ in Sub\Diff.txt (in another letter case on N:), and each
// holds one file of its own.
void WriteDriveFixture() {
  ::CreateDirectoryW(L"M:\\Sub", nullptr);
  ::CreateDirectoryW(L"N:\\sub", nullptr);
  WriteFixtureFile(L"M:\\same.txt", "same");
  WriteFixtureFile(L"N:\\same.txt", "same");
  // These two paths match when letter case is ignored, and their contents are 3 and 4 bytes long,
  // so they make the one pair counted as different.
  WriteFixtureFile(L"M:\\Sub\\Diff.txt", "abc");
  WriteFixtureFile(L"N:\\sub\\diff.txt", "abcd");
  WriteFixtureFile(L"M:\\onlyM.txt", "m");
  WriteFixtureFile(L"N:\\onlyN.txt", "n");
}

// "NTFS drive M(label,1234-ABCD)" from the system's own answer for the drive.
std::u16string VolumeOf(wchar_t letter) {
  const std::wstring root = std::wstring(1, letter) + L":\\";
  wchar_t label[MAX_PATH + 1] = {};
  wchar_t fileSystem[MAX_PATH + 1] = {};
  DWORD serial = 0;
  ::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, &serial, nullptr, nullptr, fileSystem,
                          MAX_PATH + 1);
  wchar_t serialText[16] = {};
  // The serial number is printed as two halves of four hexadecimal digits, padded with zeros:
  // 0x1234ABCD gives 1234-ABCD, and 0x0000000F gives 0000-000F.
  std::swprintf(serialText, 16, L"%04X-%04X", static_cast<unsigned>(serial >> 16),
                static_cast<unsigned>(serial & 0xFFFF));
  return FromWide(std::wstring(fileSystem) + L" drive " + letter + L"(" + label + L"," +
                  serialText + L")");
}

// The counts follow from WriteDriveFixture: three files on each drive, of which one pair is
// identical, one pair differs and one file on each side stands alone. A file added to the fixture
// changes these numbers, and may change ExpectedReport as well.
std::vector<std::u16string> SummaryLines() {
  return {u"Files processed on drive M = 3",
          u"Files processed on drive N = 3",
          u"Files on drive M with identical content on drive N = 1",
          u"Files on drive M with different content on drive N = 1",
          u"Files on drive M not on drive N = 1",
          u"Files on drive N not on drive M = 1"};
}

// Ten lines in all: the heading, three findings and the six summary lines. Their order matters,
// because ExpectLines compares by position. The differing file appears in the spelling used on N:,
// not the one on M:.
std::vector<std::u16string> ExpectedReport() {
  std::vector<std::u16string> lines = {
      u"{ts}: Searching for differences between " + VolumeOf(L'M') + u" and " + VolumeOf(L'N') +
          u".",
      // N: is probed (equal counts), in its sorted order; then what M: has alone.
      u"(Not on M) N:\\onlyN.txt",
      u"(Different) \\sub\\diff.txt",
      u"(Not on N) M:\\onlyM.txt",
  };
  for (const auto& line : SummaryLines()) lines.push_back(line);
  return lines;
}

// Nineteen lines: one for preparing, four for each of the two drives, three for the comparison,
// six of summary and a closing one. The same list serves for the status list and the log file, so
// both must carry the same text in the same order.
std::vector<std::u16string> ExpectedLog() {
  std::vector<std::u16string> lines = {u"{ts}: Preparing to compare " + VolumeOf(L'M') + u" and " +
                                       VolumeOf(L'N') + u"."};
  for (const char16_t* drive : {u"M", u"N"}) {
    const std::u16string letter = drive;
    lines.push_back(u"{ts}: Building list of files on drive " + letter + u".");
    lines.push_back(u"{ts}: Finished building list of files on drive " + letter +
                    u"({ms} milliseconds).");
    lines.push_back(u"{ts}: Sorting list of files on drive " + letter + u".");
    lines.push_back(u"{ts}: Finished sorting list of files on drive " + letter +
                    u"({ms} milliseconds).");
  }
  lines.push_back(u"{ts}: Comparing drive M to drive N.");
  lines.push_back(u"{ts}: Finished comparing drive M and drive N({ms} milliseconds).");
  lines.push_back(u"{ts}: Total time for comparing drive M and drive N({ms} milliseconds).");
  for (const auto& line : SummaryLines()) lines.push_back(line);
  lines.push_back(u"{ts}: Finished({ms} milliseconds).");
  return lines;
}

// An empty expected list still demands a file that can be read and starts with a byte order mark;
// it just has no lines after it.
void ExpectLines(const std::wstring& path, const std::vector<std::u16string>& expected) {
  const test::Utf16File file = test::ReadUtf16File(path);
  ASSERT_TRUE(file.read) << std::string(path.begin(), path.end());
  EXPECT_TRUE(file.byteOrderMark);
  EXPECT_TRUE(file.whole) << "every line ends with CR LF, and nothing follows the last";
  // The count is a fatal check because the loop below indexes both lists with the same number.
  ASSERT_EQ(expected.size(), file.lines.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(MatchesLine(file.lines[i], expected[i]))
        << "line " << i << ": " << std::string(file.lines[i].begin(), file.lines[i].end());
  }
}

// When the wrapper script is asked for a screenshot, it takes it now.
void TakeScreenshot() {
  // Without the variable this returns at once, so an ordinary run does not wait.
  if (EnvironmentVariable(L"QM_SCREENSHOT").empty()) return;
  const std::wstring request = Scratch() + L"\\screenshot.request";
  const std::wstring done = Scratch() + L"\\screenshot.done";
  ::CloseHandle(::CreateFileW(request.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  // The request file is closed before the wait begins, as its existence is the signal. After 500
  // rounds of 20 ms, about ten seconds, the wait ends without failing the test.
  for (int attempt = 0; attempt < kScreenshotAttempts; ++attempt) {
    if (::GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES) return;
    ::Sleep(20);
  }
}

class ProgramTest : public ::testing::Test {
 protected:
  // Each test runs the program from a folder of its own, so each has its own log.
  ProgramTest() : program_(Program(), Scratch() + L"\\" + TestName()) {}

  static std::wstring TestName() {
    // The name is plain ASCII, as a C++ identifier here, so widening it character by character
    // keeps it intact. It is read while the fixture is being constructed, when the current test is
    // already known.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return {name.begin(), name.end()};
  }

  // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a running
  // process and a window handle.
  void SetUp() override {
    ASSERT_TRUE(program_.Launch());
    ASSERT_TRUE(program_.WaitForWindow());
  }

  // Exit, as the user ends the program.
  void Exit() {
    // The click is posted and the wait follows, so the program handles it in its own time. An exit
    // code of 0 also shows that the process ended, because a process still running would give
    // STILL_ACTIVE.
    program_.Click(program_.Button(layout::kBtnByeBye));
    EXPECT_EQ(0u, program_.WaitForExit());
  }

  std::wstring LogPath() const { return program_.Folder() + L"\\QuillmereLog.txt"; }

  ProgramUnderTest program_;
};

TEST_F(ProgramTest, ComparisonWritesTheReportTheLogAndTheStatusList) {
  // The files must be in place before the run button is clicked, because the program lists the
  // drives during the run.
  WriteDriveFixture();
  ASSERT_TRUE(program_.ChooseDrive(0, layout::kVFirst, u"M"));
  ASSERT_TRUE(program_.ChooseDrive(0, layout::kVSecond, u"N"));
  ::SendMessageW(program_.RowControl(layout::kChkCompare, 0), BM_CLICK, 0, 0);
  program_.Click(program_.Button(layout::kBtnRunMe));
  // The opening parenthesis matters: earlier lines such as "Finished building list" or "Finished
  // comparing drive" do not contain ": Finished(", so only the closing line ends the wait.
  ASSERT_TRUE(program_.WaitForLastStatusLine(u": Finished("));
  TakeScreenshot();

  // Copied out while the window still exists; after Exit there is no list to ask.
  const std::vector<std::u16string> status = program_.StatusLines();
  const std::vector<std::u16string> expectedLog = ExpectedLog();
  ASSERT_EQ(expectedLog.size(), status.size());
  for (std::size_t i = 0; i < status.size(); ++i) {
    EXPECT_TRUE(MatchesLine(status[i], expectedLog[i])) << "status line " << i;
  }
  EXPECT_EQ(layout::kCompareCaption, program_.TextOf(program_.RowControl(layout::kChkCompare, 0)))
      << "the row is restored after the run";

  Exit();
  // The files are read after Exit has waited for the process, when its handles are closed and its
  // output is complete.
  ExpectLines(program_.Folder() + L"\\Attributes-M-N.txt", ExpectedReport());
  ExpectLines(LogPath(), ExpectedLog());
}

TEST_F(ProgramTest, RowNamingOneDriveTwiceIsRefusedAndNothingRuns) {
  ASSERT_TRUE(program_.ChooseDrive(2, layout::kVFirst, u"M"));
  ASSERT_TRUE(program_.ChooseDrive(2, layout::kVSecond, u"M"));
  ::SendMessageW(program_.RowControl(layout::kChkCompare, 2), BM_CLICK, 0, 0);
  // The click is posted, so the test goes on to DismissMessageBox while the program is waiting on
  // its box. A sent click would hold the test until the box was gone, with nobody to press OK.
  program_.Click(program_.Button(layout::kBtnRunMe));
  const SeenMessageBox seen = DismissMessageBox(kTitle);
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(u"Specify two different drives.", seen.prompt);
  EXPECT_FALSE(seen.showsIcon);
  EXPECT_EQ(program_.Window(), seen.owner);
  Exit();
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
            ::GetFileAttributesW((program_.Folder() + L"\\Attributes-M-M.txt").c_str()));
  // The log exists but has no lines, which shows that the refused run did not reach the "Preparing
  // to compare" line.
  ExpectLines(LogPath(), {});
}

TEST_F(ProgramTest, CloseBoxAndAltF4PointToTheExitButton) {
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } closes[] = {
      {"close box", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, LPARAM{KF_ALTDOWN} << 16},
  };
  for (const auto& close : closes) {
    SCOPED_TRACE(close.name);
    ::PostMessageW(program_.Window(), close.message, close.wParam, close.lParam);
    const SeenMessageBox seen = DismissMessageBox(L"Close button cannot be used to close the Form");
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(u"Please use the Exit button to close the Form", seen.prompt);
    EXPECT_TRUE(seen.showsIcon);
    EXPECT_TRUE(program_.WindowShown()) << "the window stays";
  }
  Exit();
}

// taskkill without /F asks the window to close from outside, as the task manager's End task
// does: the program ends with its log closed.
TEST_F(ProgramTest, TaskkillEndsTheProgramWithItsLogWhole) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION taskkill{};
  // The command line is a named, writable string because CreateProcessW may modify the buffer it
  // is given.
  std::wstring commandLine = L"taskkill.exe /PID " + std::to_wstring(program_.ProcessId());
  ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &taskkill));
  // The limit applies to taskkill itself. Whether the program ended is checked separately by
  // WaitForExit below.
  if (::WaitForSingleObject(taskkill.hProcess, kTaskkillTimeoutMs) != WAIT_OBJECT_0) {
    ::TerminateProcess(taskkill.hProcess, 1);
  }
  ::CloseHandle(taskkill.hThread);
  ::CloseHandle(taskkill.hProcess);
  EXPECT_EQ(0u, program_.WaitForExit());
  ExpectLines(LogPath(), {});
}

TEST_F(ProgramTest, SecondCopyIsTurnedAwayAndTheFirstRunsOn) {
  // The second copy gets a folder inside the first one's, which already exists by now. With
  // separate folders, a log written by the second copy could not be mistaken for the first one's.
  ProgramUnderTest second(Program(), program_.Folder() + L"\\second");
  ASSERT_TRUE(second.Launch());
  const SeenMessageBox seen = DismissMessageBox(L"Quillmere is already running.");
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(u"Bye bye!", seen.prompt);
  EXPECT_TRUE(seen.showsIcon);
  // Both processes run the same program, so the process id proves that the box belongs to the
  // second copy.
  EXPECT_EQ(second.ProcessId(), seen.process);
  EXPECT_EQ(0u, second.WaitForExit());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
            ::GetFileAttributesW((second.Folder() + L"\\QuillmereLog.txt").c_str()))
      << "the second copy opens no log";
  EXPECT_TRUE(program_.WindowShown());
  Exit();
}

}  // namespace
}  // namespace quillmere::platform
