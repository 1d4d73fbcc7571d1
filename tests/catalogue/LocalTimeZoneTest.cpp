// Under a zone with daylight saving, every time is shifted by today's offset, whatever its date.
#include <time.h>

#include <chrono>
#include <filesystem>

#include "CatalogueFixture.h"
#include "output/Formats.h"
#include "support/TimeZone.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The zone is a member, so it is in force before SetUp runs, but the base fixture is constructed
// earlier still. SetUp therefore reads the offset again, so that the walk converts with Berlin's.
class LocalTimeZoneTest : public test::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // As a pair starting in this zone reads it.
    bench.scratch.OffsetFromUtc = platform::CurrentUtcOffset();
  }

  // tm_gmtoff is in seconds east of UTC: 7200 gives 2 in summer, 3600 gives 1 in winter. Berlin's
  // offset is whole hours, so the division loses nothing.
  static int TodaysOffsetHours() {
    const time_t now = ::time(nullptr);
    struct tm local {};
    ::localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 3600);
  }

 private:
  test::TimeZone zone_{"Europe/Berlin"};
};

TEST_F(LocalTimeZoneTest, SummerAndWinterTimesBothGetTodaysOffset) {
  const auto noon = [](year_month_day day) { return sys_seconds(sys_days(day) + hours(12)); };
  fs::last_write_time(drive.Write("july.txt", ""),
                      fs::file_time_type::clock::from_sys(noon(2025y / July / 1)));
  fs::last_write_time(drive.Write("january.txt", ""),
                      fs::file_time_type::clock::from_sys(noon(2025y / January / 1)));
  ASSERT_TRUE(Walk());
  const auto positions = Positions();
  // Both files were written at noon UTC, so both must show the same hour: 14 if run in summer, 13
  // in winter. Offsets chosen by each file's own date would give 14 for July and 13 for January.
  const std::u16string hour = DecimalText(12 + TodaysOffsetHours());
  for (const char16_t* name : {u"/july.txt", u"/january.txt"}) {
    const std::u16string key = AttributeString(catalogue.Attributes()[positions.at(name)]);
    const std::u16string written = key.substr(key.rfind(u'\t') + 1);
    EXPECT_EQ(written.substr(written.find(u' ') + 1), hour + u":0:0")
        << testing::PrintToString(key);
  }
}

}  // namespace
}  // namespace quillmere
