// The bytes of pairs of real files read and compared: the same bytes, bytes that differ at the
// first, a middle or the last byte (in files larger than one block, and empty ones), and the
// files that cannot be called the same: one shorter or longer than the walk found, one that
// became a folder, one that went away.
#include "compare/ContentComparison.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/SystemError.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Larger than one block of the reads, and not a whole number of them.
constexpr std::size_t kLarge = (std::size_t{3} << 20) + 17;

std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  return bytes;
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
  return bytes;
}

using ContentComparisonTest = test::ContentFixture;

TEST_F(ContentComparisonTest, SameBytesAreTheSameAndTheFirstDifferenceAnywhereIsFound) {
  struct Row {
    const char* name;
    std::string a, b;
    ContentVerdict verdict;
  };
  const std::string large = Bytes(kLarge);
  const Row rows[] = {
      {"empty", "", "", ContentVerdict::Same},
      {"small", "hello", "hello", ContentVerdict::Same},
      {"large", large, large, ContentVerdict::Same},
      {"first byte", large, Flipped(large, 0), ContentVerdict::Differ},
      {"middle byte", large, Flipped(large, kLarge / 2), ContentVerdict::Differ},
      {"last byte of a block", large, Flipped(large, (std::size_t{1} << 20) - 1),
       ContentVerdict::Differ},
      {"last byte", large, Flipped(large, kLarge - 1), ContentVerdict::Differ},
      {"one byte", "a", "b", ContentVerdict::Differ},
  };
  for (const Row& row : rows) AddPair(row.name, row.a, row.b, row.a.size());
  ASSERT_TRUE(Compare());
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(pairs[i].verdict, rows[i].verdict);
    EXPECT_EQ(pairs[i].probeError, 0);
    EXPECT_EQ(pairs[i].otherError, 0);
  }
  std::int64_t total = 0;
  for (const Row& row : rows) total += static_cast<std::int64_t>(row.a.size());
  EXPECT_EQ(bench.view.BytesToCompare, total);
  EXPECT_EQ(bench.view.BytesCompared, total);
}

TEST_F(ContentComparisonTest, FilesThatChangedOrWentAwayAreNeverTheSame) {
  const std::string bytes = Bytes(kLarge);
  AddPair("shrank", bytes, bytes.substr(0, kLarge - 1), kLarge);
  AddPair("grew", bytes, bytes + "x", kLarge);
  AddPair("both shorter", bytes.substr(0, 10), bytes.substr(0, 10), 11);
  AddPair("now a folder", "f", "f", 1);
  fs::remove(second.Path() / "now a folder");
  fs::create_directory(second.Path() / "now a folder");
  AddPair("gone", "g", "g", 1);
  fs::remove(first.Path() / "gone");
  ASSERT_TRUE(Compare());
  for (const ContentPair& pair : pairs) {
    SCOPED_TRACE(testing::PrintToString(catA.RelativePath(pair.probe)));
    EXPECT_EQ(pair.verdict, ContentVerdict::Unread);
  }
  EXPECT_EQ(pairs[0].probeError, 0);
  EXPECT_EQ(pairs[0].otherError, platform::kChangedWhileReadError);
  EXPECT_EQ(pairs[1].otherError, platform::kChangedWhileReadError);
  EXPECT_EQ(pairs[2].probeError, platform::kChangedWhileReadError);
  EXPECT_EQ(pairs[2].otherError, platform::kChangedWhileReadError);
  EXPECT_EQ(pairs[3].probeError, 0);
  EXPECT_NE(pairs[3].otherError, 0);
  EXPECT_NE(pairs[4].probeError, 0);
  EXPECT_EQ(pairs[4].otherError, 0);
}

}  // namespace
}  // namespace quillmere
