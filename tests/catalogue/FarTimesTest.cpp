// Linux only: files dated far from 1970, on a file system that keeps such dates, get keys of
// their own with the year in full, and convert without errors in any zone.
#include <filesystem>
#include <string>

#include "CatalogueFixture.h"
#include "support/FarTimes.h"
#include "support/TimeZone.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Seconds since 1970 UTC, from GNU date.
constexpr std::int64_t kJune1000Noon = -30'597'134'400;
constexpr std::int64_t kJune1500Noon = -14'818'680'000;
constexpr std::int64_t kJune40000Noon = 1'200'124'036'800;
constexpr std::int64_t kJune50000Noon = 1'515'693'556'800;
constexpr std::int64_t kFirstSecondOf1601 = -11'644'473'600;

class FarTimesTest : public test::CatalogueFixture {
 protected:
  FarTimesTest() : CatalogueFixture(test::FarTimesParent().value_or(fs::temp_directory_path())) {}

  void SetUp() override {
    if (!test::FarTimesParent()) GTEST_SKIP() << "no file system here keeps 64-bit times";
    CatalogueFixture::SetUp();
  }

  void WriteDated(const char* name, std::int64_t seconds) {
    ASSERT_TRUE(test::SetLastWriteSeconds(drive.Write(name, ""), seconds));
  }

  // Walks the drive with the offset of the zone in force, as a pair starting now would.
  std::map<std::u16string, AttributeKey> WalkedKeys() {
    bench.scratch.OffsetFromUtc = platform::CurrentUtcOffset();
    EXPECT_TRUE(Walk());
    std::map<std::u16string, AttributeKey> keys;
    for (const auto& [path, k] : Positions()) keys[path.substr(1)] = catalogue.Attributes()[k];
    return keys;
  }

  static std::u16string WrittenText(const AttributeKey& key) {
    const std::u16string text = AttributeString(key);
    return text.substr(text.rfind(u'\t') + 1);
  }
};

TEST_F(FarTimesTest, YearsBeyondWindowsFileTimesGiveKeysOfTheirOwn) {
  const test::TimeZone zone("UTC");
  WriteDated("1000", kJune1000Noon);
  WriteDated("1500", kJune1500Noon);
  WriteDated("40000", kJune40000Noon);
  WriteDated("50000", kJune50000Noon);
  auto keys = WalkedKeys();
  EXPECT_TRUE(bench.StatusLines().empty());
  EXPECT_EQ(WrittenText(keys[u"1000"]), u"6/1/1000 12:0:0");
  EXPECT_EQ(WrittenText(keys[u"1500"]), u"6/1/1500 12:0:0");
  EXPECT_EQ(WrittenText(keys[u"40000"]), u"6/1/40000 12:0:0");
  EXPECT_EQ(WrittenText(keys[u"50000"]), u"6/1/50000 12:0:0");
  EXPECT_FALSE(keys[u"1000"].Written == keys[u"1500"].Written);
  EXPECT_FALSE(keys[u"40000"].Written == keys[u"50000"].Written);
}

TEST_F(FarTimesTest, EarlyTimesWestOfUtcConvertWithoutErrors) {
  const test::TimeZone zone("America/New_York");
  WriteDated("1000", kJune1000Noon);
  WriteDated("1601", kFirstSecondOf1601);
  WriteDated("first", INT64_MIN);
  auto keys = WalkedKeys();
  EXPECT_TRUE(bench.StatusLines().empty()) << testing::PrintToString(bench.StatusLines());
  // Noon UTC is morning in New York; the first second of 1601 is still in 1600 there.
  EXPECT_EQ(WrittenText(keys[u"1000"]).substr(0, 9), u"6/1/1000 ");
  EXPECT_EQ(WrittenText(keys[u"1601"]).substr(0, 11), u"12/31/1600 ");
  EXPECT_EQ(WrittenText(keys[u"first"]).substr(0, 19), u"1/27/-292277022657 ");
  for (const auto& [name, key] : keys) EXPECT_FALSE(key.Unread) << testing::PrintToString(name);
}

}  // namespace
}  // namespace quillmere
