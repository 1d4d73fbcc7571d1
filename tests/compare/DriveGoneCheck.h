// A pair of drives A and B whose drive B goes away while it is walked. A holds a file, B the
// folders "sub" and "sub/deeper" with a file at the bottom; what takes B away runs during the
// yield for "deeper", while "sub" is listed, so that the next listing finds B gone.
#pragma once

#include <gtest/gtest.h>
#include <atomic>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "compare/ComparePair.h"
#include "output/TextOutput.h"
#include "support/CurrentFolderScope.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere::test {

class DriveGoneCheck {
 public:
  // rootA and rootB are where the drives' files are written: the drives' roots as this
  // process names them.
  static void WriteDrives(const std::filesystem::path& rootA, const std::filesystem::path& rootB) {
    std::filesystem::create_directories(rootB / "sub" / "deeper");
    std::ofstream(rootA / "a.txt") << "a";
    std::ofstream(rootB / "sub" / "deeper" / "inner.txt") << "i";
  }

  // Compares A with B, in a folder of its own, with takeAway run once, when B's walk has
  // listed "deeper".
  PairResult CompareTakingBAway(const std::function<void()>& takeAway) {
    const CurrentFolderScope inWork(work_.Path());
    bench.output.SetLog(platform::OpenForWriting(u"log.txt", platform::OpenMode::CreateAlways));
    std::atomic<bool> takenAway = false;
    bench.context.entryListed = [&](const platform::FindRecord& record) {
      if (record.FileName != u"deeper" || takenAway.exchange(true)) return;
      takeAway();
    };
    const PairResult result =
        ComparePair(u"A", u"B", bench.context.StartStopwatch(), bench.context);
    bench.context.entryListed = {};
    bench.output.CloseLog();
    EXPECT_TRUE(takenAway);
    return result;
  }

  // The pair ended with B's message alone, in the status list and the log: no error lines,
  // nothing after B's walk began, and a report without outcome lines.
  void ExpectEndedByMediaGone(const PairResult& result) {
    EXPECT_EQ(result.Outcome, PairOutcome::DriveGone);
    const std::vector<std::u16string>& lines = bench.StatusLines();
    std::vector<std::u16string> messages;
    for (const std::u16string& line : lines) messages.push_back(WithoutTimestamp(line));
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[0].rfind(u": Preparing to compare ", 0), 0u);
    EXPECT_EQ(messages[1], u": Building list of files on drive A.");
    EXPECT_EQ(messages[4].rfind(u": Finished sorting list of files on drive A(", 0), 0u);
    EXPECT_EQ(messages[5], u": Building list of files on drive B.");
    EXPECT_EQ(lines[6], u"B: Could not access media.");
    EXPECT_EQ(bench.output.ApiErrorCount(), 0);
    std::string log;
    for (const std::u16string& line : lines) log += Utf16LeLine(line);
    EXPECT_EQ(ReadBytes(work_.Path() / "log.txt"), log);
    EXPECT_EQ(ReadBytes(work_.Path() / "Attributes-A-B.txt"), "\xFF\xFE");
    EXPECT_FALSE(bench.view.CounterVisible);
    EXPECT_EQ(bench.view.GoneDrives, std::vector<std::u16string>{u"B"});
  }

  TestBench bench;

 private:
  TempFolder work_;
};

}  // namespace quillmere::test
