// Real drive letters under Wine (D: and E: lead to fresh folders, D: labelled BACKUP with the
// serial 0000ABCD, see gui-run.sh): the walk at a drive root, volume information from the
// drive itself, and the disk-access test.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "catalogue/BuildSortedFileList.h"
#include "compare/ComparePair.h"
#include "compare/ValidatePair.h"
#include "compare/VolumeDescription.h"
#include "output/TextOutput.h"
#include "platform/FileSystem.h"
#include "support/CurrentFolderScope.h"
#include "support/DriveWalking.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Within this namespace the name hides the Windows function WriteFile. Binary mode keeps line ends
// as given, and trunc replaces what an earlier run left.
void WriteFile(const fs::path& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

class DriveSeamTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share these files and must leave them as they are.
  // Nothing is put on E:, which the empty-drive test relies on.
  static void SetUpTestSuite() {
    WriteFile("D:\\root.txt", "r");
    fs::create_directory("D:\\sub");
    WriteFile("D:\\sub\\inner.txt", "i");
    WriteFile(fs::path(u"D:\\smile-\U0001F600.txt"), "");
    WriteFile("D:\\four-gib.bin", "");
    // 2^32 bytes, one more than 32 bits can hold: a size that lost its high half would read 0. The
    // file is extended without writing its contents.
    fs::resize_file("D:\\four-gib.bin", 4294967296u);
  }

  test::TestBench bench;
};

TEST_F(DriveSeamTest, RootListingHasNoDotEntries) {
  platform::SearchHandle handle;
  platform::FindRecord record;
  std::vector<std::u16string> names;
  // Opening the search already yields the first entry, so the loop records before it asks for the
  // next.
  platform::SearchResult result = platform::OpenDirectorySearch(u"D:\\*", handle, record);
  while (result == platform::SearchResult::Entry) {
    names.push_back(record.FileName);
    result = platform::NextDirectoryEntry(handle, record);
  }
  EXPECT_EQ(result, platform::SearchResult::End);
  EXPECT_EQ(std::count(names.begin(), names.end(), u"."), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), u".."), 0);
  // Shows that the listing did bring entries, without which the two counts of 0 would prove
  // nothing.
  EXPECT_EQ(std::count(names.begin(), names.end(), u"sub"), 1);
}

TEST_F(DriveSeamTest, EmptyRootIsAnEmptyDriveNotAFailure) {
  platform::SearchHandle handle;
  platform::FindRecord record;
  // A root has no dot entries, so an empty one has no first entry either. That must come back as
  // End, not as an error that the walk would count.
  EXPECT_EQ(platform::OpenDirectorySearch(u"E:\\*", handle, record), platform::SearchResult::End);
  DriveCatalogue catalogue;
  ASSERT_EQ(test::BuildDrive(u"E:\\", u"E", catalogue, bench.context), WalkOutcome::Walked);
  EXPECT_EQ(catalogue.LastIndex(), -1);
  EXPECT_EQ(bench.output.ApiErrorCount(), 0);
}

TEST_F(DriveSeamTest, DriveRootWalkGivesRelativePathsSizesAndSurrogates) {
  DriveCatalogue catalogue;
  ASSERT_EQ(test::BuildDrive(u"D:\\", u"D", catalogue, bench.context), WalkOutcome::Walked);
  std::map<std::u16string, AttributeKey> files;
  // LastIndex is the last valid position, not a count, hence <=; at -1, an empty catalogue, the
  // loop does not run.
  for (std::int32_t k = 0; k <= catalogue.LastIndex(); ++k) {
    files[catalogue.RelativePath(k)] = catalogue.Attributes()[k];
  }
  // Relative paths drop the drive but keep the leading backslash.
  EXPECT_EQ(files.count(u"\\root.txt"), 1u);
  EXPECT_EQ(files.count(u"\\sub\\inner.txt"), 1u);
  EXPECT_EQ(files.count(u"\\smile-\U0001F600.txt"), 1u);
  ASSERT_EQ(files.count(u"\\four-gib.bin"), 1u);
  // Ten digits and the TAB after them make the 11 units compared.
  EXPECT_EQ(AttributeString(files[u"\\four-gib.bin"]).substr(0, 11), u"4294967296\t");
  EXPECT_EQ(bench.output.ApiErrorCount(), 0);
}

TEST_F(DriveSeamTest, VolumeLabelAndSerialReachThePairHeader) {
  const VolumeDescription d = GetVolumeDescription(u"D:");
  EXPECT_EQ(d.Label, u"BACKUP");
  EXPECT_EQ(d.Serial, u"0000-ABCD");
  EXPECT_FALSE(d.FileSystemName.empty());
  // Given with a backslash here and without one above: both spellings must work. E's label and
  // serial are not fixed by the test, so the header is built from what was read.
  const VolumeDescription e = GetVolumeDescription(u"E:\\");
  EXPECT_EQ(PairHeader(u"D", d, u"E", e), d.FileSystemName + u" drive D(BACKUP,0000-ABCD) and " +
                                              e.FileSystemName + u" drive E(" + e.Label + u"," +
                                              e.Serial + u").");
}

TEST_F(DriveSeamTest, UnmappedLetterCannotBeAccessed) {
  // ValidatePair answers true when the pair must be refused, and false when it can be compared.
  EXPECT_TRUE(ValidatePair(u"D", u"Y", bench.view));
  ASSERT_EQ(bench.view.Messages.size(), 1u);
  EXPECT_EQ(bench.view.Messages[0].Prompt, u"Y: Could not access media.");
  EXPECT_FALSE(ValidatePair(u"D", u"E", bench.view));
}

TEST_F(DriveSeamTest, ReportHeldWithoutSharingCannotBeCreated) {
  test::TempFolder work;
  // Declared after work, so it ends first: Windows does not remove a folder that is still a
  // current folder.
  const test::CurrentFolderScope inWork(work.Path());
  // Takes the very name that the comparison of D and E gives its report, in the same current
  // folder, and stays open until ComparePair has returned.
  platform::OwnedFile holder =
      platform::OpenForWriting(u"Attributes-D-E.txt", platform::OpenMode::CreateAlways);
  ASSERT_TRUE(holder.IsOpen());
  const Stopwatch pair = bench.context.StartStopwatch();
  const PairResult result = ComparePair(u"D", u"E", pair, bench.context);
  holder.Close();
  EXPECT_EQ(result.Outcome, PairOutcome::ReportNotCreated);
  ASSERT_EQ(bench.view.Messages.size(), 1u);
  EXPECT_EQ(bench.view.Messages[0].Prompt, u"Could not create \r\n\r\nAttributes-D-E.txt");
}

}  // namespace
}  // namespace quillmere
