// Linux: the JSON's times are the files' own times in UTC, whatever the zone, and dates far
// from 1970 are written in full.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "JsonOutput.h"
#include "RunnerFixture.h"
#include "support/FarTimes.h"
#include "support/TimeZone.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

struct Dated {
  const char* name;
  std::int64_t seconds;  // since 1970 UTC
  const char* utc;
};

class JsonTimesTest : public test::RunnerFixture {
 protected:
  // Writes the files into folder "a" of parent, drive A (B is empty), runs with --format=json
  // in each zone, and checks every file's last write.
  void Check(test::TempFolder& parent, const std::vector<Dated>& files) {
    const fs::path drive = parent.Path() / "a";
    for (const Dated& file : files) {
      const fs::path path = parent.Write(fs::path("a") / file.name, "x");
      ASSERT_TRUE(test::SetLastWriteSeconds(path, file.seconds)) << file.name;
    }
    for (const char* zone : {"UTC0", "Europe/Berlin", "America/St_Johns", "Asia/Kolkata"}) {
      SCOPED_TRACE(zone);
      const test::TimeZone inZone(zone);
      ASSERT_EQ(Run({u"--format=json", u"--no-log", drive.u16string(), second.Text()}), 1) << err;
      std::size_t seen = 0;
      for (const nlohmann::json& line : test::JsonLinesOf(out)) {
        if (line.at("kind") != "only-on-a") continue;
        for (const Dated& file : files) {
          if (line.at("path") != std::string("/") + file.name) continue;
          EXPECT_EQ(line.at("a").at("lastWriteTime"), file.utc) << file.name;
          ++seen;
        }
      }
      EXPECT_EQ(seen, files.size());
    }
  }
};

TEST_F(JsonTimesTest, LastWritesInUtcWhateverTheZone) {
  Check(first, {
                   {"epoch", 0, "1970-01-01T00:00:00Z"},
                   {"before", -1, "1969-12-31T23:59:59Z"},
                   {"summer", 1719835200, "2024-07-01T12:00:00Z"},
                   {"leap", 951782400, "2000-02-29T00:00:00Z"},
               });
}

TEST_F(JsonTimesTest, YearsBeyondFourDigitsHaveTheirSignAndFiveDigits) {
  const std::optional<fs::path> parent = test::FarTimesParent();
  if (!parent) GTEST_SKIP() << "no file system here keeps such times";
  test::TempFolder far(*parent);
  Check(far, {
                 {"ten-thousand", 253402300800, "+10000-01-01T00:00:00Z"},
                 {"year-zero", -62167219200, "0000-01-01T00:00:00Z"},
                 {"before-year-zero", -62167219201, "-00001-12-31T23:59:59Z"},
             });
}

}  // namespace
}  // namespace quillmere
