// Walking real folder trees: what is catalogued, in which order, and what is reported.
#include "catalogue/ListFilesRecursive.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>

#include "CatalogueFixture.h"
#include "output/ErrorReport.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

using ListFilesRecursiveTest = test::CatalogueFixture;

TEST_F(ListFilesRecursiveTest, EmptyDriveLeavesLastIndexAtMinusOne) {
  EXPECT_TRUE(Walk());
  // The last index is the count less one, so loops that run while k <= LastIndex(), as in
  // Positions, do nothing for an empty catalogue.
  EXPECT_EQ(catalogue.LastIndex(), -1);
  EXPECT_TRUE(bench.StatusLines().empty());
}

TEST_F(ListFilesRecursiveTest, EveryFileIsCataloguedOnceAndFoldersAreNot) {
  drive.Write("root.txt", "r");
  drive.Write(".hidden", "h");
  drive.Write("docs/a.txt", "a");
  drive.Write("docs/deep/er/b.txt", "b");
  // Neither folder holds a file, so an entry for either could only come from cataloguing folders
  // themselves.
  drive.MakeFolder("empty");
  drive.MakeFolder("docs/empty too");
  ASSERT_TRUE(Walk());
  const auto positions = Positions();
  // Positions is keyed by path, so a file catalogued twice would still count once here; the last
  // index of 3 below is what rules out duplicates.
  EXPECT_EQ(positions.size(), 4u);
  EXPECT_EQ(catalogue.LastIndex(), 3);
  for (const char16_t* path : {u"/root.txt", u"/.hidden", u"/docs/a.txt", u"/docs/deep/er/b.txt"}) {
    EXPECT_TRUE(positions.count(Relative(path))) << testing::PrintToString(Relative(path));
  }
}

TEST_F(ListFilesRecursiveTest, FolderFilesComeBeforeTheirSubfoldersTrees) {
  drive.Write("top.txt", "");
  drive.Write("x/x1.txt", "");
  drive.Write("x/sub/x2.txt", "");
  drive.Write("y/y1.txt", "");
  drive.Write("y/sub/y2.txt", "");
  ASSERT_TRUE(Walk());
  // The lambda keeps its own copy of the map, and at() throws for a missing path, which fails the
  // test instead of yielding position 0.
  auto at = [positions = Positions()](const char16_t* path) {
    return positions.at(Relative(path));
  };
  // Only the root's own file has a fixed position. Whether x or y comes first is left open, so the
  // checks below compare positions within one subfolder.
  EXPECT_EQ(at(u"/top.txt"), 0);
  // Each subfolder's whole tree is contiguous, its own files first.
  EXPECT_EQ(at(u"/x/sub/x2.txt"), at(u"/x/x1.txt") + 1);
  EXPECT_EQ(at(u"/y/sub/y2.txt"), at(u"/y/y1.txt") + 1);
}

TEST_F(ListFilesRecursiveTest, SizesAreExactUnsigned64BitValues) {
  // 4294967296 is 2^32, whose low 32 bits are all zero, so a size cut to 32 bits would read 0.
  // 0x80000005 has bit 31 set and would become 0xFFFFFFFF80000005 if it were widened as a signed
  // number.
  fs::resize_file(drive.Write("four-gib.bin", ""), 4294967296u);
  fs::resize_file(drive.Write("top-bit.bin", ""), 0x80000005u);
  ASSERT_TRUE(Walk());
  const auto positions = Positions();
  const AttributeKey fourGib = catalogue.Attributes()[positions.at(Relative(u"/four-gib.bin"))];
  EXPECT_EQ(fourGib.Size, 4294967296u);
  // Ten digits and the tab that ends the size make 11 characters.
  EXPECT_EQ(AttributeString(fourGib).substr(0, 11), u"4294967296\t");
  EXPECT_EQ(catalogue.Attributes()[positions.at(Relative(u"/top-bit.bin"))].Size, 0x80000005u);
}

TEST_F(ListFilesRecursiveTest, NameOutsideTheBasicPlaneKeepsItsSurrogatePair) {
  drive.Write(fs::path(u"smile-\U0001F600.txt"), "");
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  EXPECT_EQ(catalogue.RelativePath(0), Relative(u"/smile-\U0001F600.txt"));
}

// Today's offset applies even to a date from another season. In New York in July it is -4 hours,
// so the file is stamped 13:05:07 UTC and must read 9:5:7, although clocks there stood at -5 hours
// in March 2006.
TEST_F(ListFilesRecursiveTest, LastWriteTimeIsLocalWithTodaysOffset) {
  const fs::path file = drive.Write("dated.txt", "");
  // 4 March 2006 9:05:07 local, with the offset from UTC in force today.
  const auto offset =
      std::chrono::seconds(platform::CurrentUtcOffset().Ticks / platform::kTicksPerSecond);
  const auto utc = std::chrono::sys_days(std::chrono::year(2006) / 3 / 4) + std::chrono::hours(9) +
                   std::chrono::minutes(5) + std::chrono::seconds(7) - offset;
  fs::last_write_time(file, fs::file_time_type::clock::from_sys(utc));
  ASSERT_TRUE(Walk());
  ASSERT_EQ(catalogue.LastIndex(), 0);
  const std::u16string key = AttributeString(catalogue.Attributes()[0]);
  // The write time follows the key's last tab, its numbers without leading zeros.
  EXPECT_EQ(key.substr(key.rfind(u'\t') + 1), u"3/4/2006 9:5:7");
}

TEST_F(ListFilesRecursiveTest, VanishedFolderIsReportedAndTheWalkGoesOn) {
  drive.Write("gone/lost.txt", "");
  drive.Write("kept/found.txt", "");
  // The folder disappears after it was listed and before it is opened.
  bench.context.entryListed = [this](const platform::FindRecord& record) {
    if (record.FileName == u"gone") fs::remove_all(drive.Path() / "gone");
  };
  ASSERT_TRUE(Walk());
  EXPECT_EQ(Positions().count(Relative(u"/kept/found.txt")), 1u);
  EXPECT_EQ(catalogue.LastIndex(), 0);
  ASSERT_EQ(bench.StatusLines().size(), 2u);
  EXPECT_EQ(bench.StatusLines()[0], Root() + u"gone" + platform::kPathSeparator);
  // These 15 characters stop before the error code, which differs between systems.
  EXPECT_EQ(bench.StatusLines()[1].substr(0, 15), u"\tError Message(");
}

// A folder that matches is never opened: nothing below it is even listed.
TEST_F(ListFilesRecursiveTest, ExcludedFoldersAreNotWalkedAndExcludedFilesNotCatalogued) {
  drive.Write("Cache/inner/deep.txt", "c");
  drive.Write("sub/cache", "f");
  drive.Write("sub/keep.txt", "k");
  drive.Write("keep.txt", "k");
  // One pattern covers both cases: the folder "Cache" at the root, whatever its letter case, and
  // the file "cache" inside sub. The context holds only the address of options, so options must
  // outlive the walk.
  const RunOptions options{{}, PathPatterns({u"**/cache"}), {}, nullptr};
  bench.context.options = &options;
  std::mutex listing;
  std::vector<std::u16string> listed;
  bench.context.entryListed = [&](const platform::FindRecord& record) {
    const std::lock_guard guard(listing);
    listed.push_back(record.FileName);
  };
  ASSERT_TRUE(Walk());
  const auto positions = Positions();
  EXPECT_EQ(positions.size(), 2u);
  EXPECT_TRUE(positions.count(Relative(u"/keep.txt")));
  EXPECT_TRUE(positions.count(Relative(u"/sub/keep.txt")));
  for (const char16_t* name : {u"inner", u"deep.txt"}) {
    EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 0);
  }
  // The excluded folder still appears once, because listing its parent reports it to the hook;
  // exclusion only keeps the walk from opening it.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), u"Cache"), 1);
}

}  // namespace
}  // namespace quillmere
