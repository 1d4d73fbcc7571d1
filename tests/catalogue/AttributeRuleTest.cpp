// The looser rules for "identical": each time compared by how far apart it lies, the edges of
// the tolerance and of the one-hour shift, creation times left out, and keys not read.
#include <gtest/gtest.h>

#include "catalogue/AttributeRule.h"
#include "output/CivilDays.h"

namespace quillmere {
namespace {

// A local time seconds after 31 December 2023 23:59:59, the last second of a year.
KeyTime TimeAt(std::int64_t seconds) {
  constexpr std::int64_t kLastSecond = 23 * 3600 + 59 * 60 + 59;
  // Counting in seconds lets an offset carry into the next day, month and year: 2 gives 1 January
  // 2024 00:00:01.
  const std::int64_t at = DaysFromCivil({2023, 12, 31}) * kSecondsPerDay + kLastSecond + seconds;
  // Division and remainder truncate towards zero, so this split into date and time of day holds
  // only while at is not negative.
  const CivilDate date = CivilFromDays(at / kSecondsPerDay);
  const std::int64_t ofDay = at % kSecondsPerDay;
  platform::SystemTime time;
  time.Year = date.Year;
  time.Month = static_cast<std::uint16_t>(date.Month);
  time.Day = static_cast<std::uint16_t>(date.Day);
  time.Hour = static_cast<std::uint16_t>(ofDay / 3600);
  // The minutes of the day without its full hours: 86399 / 60 is 1439, and 1439 % 60 is 59.
  time.Minute = static_cast<std::uint16_t>(ofDay / 60 % 60);
  time.Second = static_cast<std::uint16_t>(ofDay % 60);
  return PackTime(time);
}

// A key of size 1 with its times at the seconds given.
AttributeKey KeyAt(std::int64_t written, std::int64_t created) {
  // The key holds the creation time before the last write, the reverse of the parameters, so the
  // two cross over here.
  return {1, TimeAt(created), TimeAt(written), false};
}

TEST(SecondsOfTest, CountsAcrossTheEndOfAYearAndFromTheEpoch) {
  // From 23:59:59 to 00:00:01 every field from year to second changes though two seconds pass, so
  // a difference taken field by field would show here.
  EXPECT_EQ(SecondsOf(TimeAt(2)) - SecondsOf(TimeAt(0)), 2);
  // The third value is the day of the week, 4 for the Thursday on which 1970 began. The two times
  // below leave it 0 although neither is a Sunday, so the count must not depend on it.
  EXPECT_EQ(SecondsOf(PackTime({1970, 1, 4, 1, 0, 0, 0, 0})), 0);
  EXPECT_EQ(SecondsOf(PackTime({2000, 3, 0, 1, 0, 0, 1, 0})), 951868801);
  // A time before the epoch counts down from zero.
  EXPECT_EQ(SecondsOf(PackTime({1969, 12, 0, 31, 23, 59, 59, 0})), -1);
}

TEST(SameUnderRuleTest, TimesWithinTheToleranceOrAnHourApartWithinItAgree) {
  struct Row {
    const char* what;
    std::int64_t written;  // seconds after the first file's time
    std::int64_t created;
    AttributeRule rule;
    bool same;
  };
  // A rule's values stand in this order: creation time left out, tolerance in seconds, one-hour
  // shift accepted.
  const AttributeRule exact;
  const AttributeRule fat{false, 2, false};
  const AttributeRule shift{false, 0, true};
  const AttributeRule shiftFat{false, 2, true};
  const AttributeRule noCreation{true, 0, false};
  // With both allowances the tolerance lies around the shifted hour: 3602 is 2 from 3600 and
  // agrees, 3603 is 3 away and does not. The row a year apart is 365 whole days, so its time of
  // day is the same and only the date tells the files apart.
  const Row rows[] = {
      {"exact, same times", 0, 0, exact, true},
      {"exact, one second", 1, 1, exact, false},
      {"tolerance: at its limit", 2, 2, fat, true},
      {"tolerance: at its limit, earlier", -2, -2, fat, true},
      {"tolerance: one beyond", 3, 3, fat, false},
      {"tolerance: across midnight and the year", 2, 2, fat, true},
      {"tolerance: a year apart", 31536000, 31536000, fat, false},
      {"tolerance: creation beyond it", 0, 3, fat, false},
      {"shift: one hour later", 3600, 3600, shift, true},
      {"shift: one hour earlier", -3600, -3600, shift, true},
      {"shift: one hour and one second", 3601, 3601, shift, false},
      {"shift: one second short of the hour", 3599, 3599, shift, false},
      {"shift: not a shift", 2, 2, shift, false},
      {"shift with tolerance: one hour and two seconds", 3602, 3602, shiftFat, true},
      {"shift with tolerance: one hour and three seconds", 3603, 3603, shiftFat, false},
      {"shift with tolerance: two seconds", -2, -2, shiftFat, true},
      {"shift: two hours", 7200, 7200, shift, false},
      {"no creation time: creation a day apart", 0, 86400, noCreation, true},
      {"no creation time: last write apart", 1, 0, noCreation, false},
  };
  const AttributeKey first = KeyAt(0, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const AttributeKey second = KeyAt(row.written, row.created);
    EXPECT_EQ(SameUnderRule(first, second, row.rule), row.same);
    // Swapping the keys turns the sign of each difference, so a rule that looked at only one
    // direction would fail here.
    EXPECT_EQ(SameUnderRule(second, first, row.rule), row.same);
  }
}

TEST(SameUnderRuleTest, SizesMustAgreeAndAKeyNotReadMatchesNone) {
  // The loosest rule of these tests, so that nothing but the size or the unread mark can keep the
  // keys apart.
  const AttributeRule loose{true, 3600, true};
  AttributeKey first = KeyAt(0, 0);
  AttributeKey second = first;
  EXPECT_TRUE(SameUnderRule(first, second, loose));
  second.Size = 2;
  EXPECT_FALSE(SameUnderRule(first, second, loose));
  second = first;
  // The times stay equal to the first key's; the mark alone must rule out a match, even of the key
  // with itself.
  second.Unread = true;
  EXPECT_FALSE(SameUnderRule(first, second, loose));
  EXPECT_FALSE(SameUnderRule(second, second, loose));
}

// Each attribute that the rule compares and that disagrees, and none of those it leaves out.
TEST(DifferencesUnderRuleTest, NamesEveryAttributeThatDisagreesUnderTheRule) {
  struct Row {
    const char* what;
    AttributeKey second;
    AttributeRule rule;
    // The expected bits, one for each attribute that disagrees; 0 means the files agree under the
    // rule.
    unsigned differences;
  };
  const AttributeRule exact;
  const AttributeRule noCreation{true, 0, false};
  const AttributeRule fat{false, 2, false};
  AttributeKey larger = KeyAt(0, 0);
  larger.Size = 2;
  AttributeKey largerLater = KeyAt(5, 5);
  largerLater.Size = 2;
  // Size and times equal the first key's, so the bits expected for it come from the mark alone.
  // The size bit stays clear: an unread key's size is still compared.
  AttributeKey unread = KeyAt(0, 0);
  unread.Unread = true;
  const Row rows[] = {
      {"the same", KeyAt(0, 0), exact, 0},
      {"size", larger, exact, kSizeDiffers},
      {"creation time alone", KeyAt(0, 30), exact, kCreationTimeDiffers},
      {"last write alone", KeyAt(30, 0), exact, kLastWriteTimeDiffers},
      {"all three", largerLater, exact,
       kSizeDiffers | kCreationTimeDiffers | kLastWriteTimeDiffers},
      {"creation time left out", KeyAt(0, 30), noCreation, 0},
      {"creation time left out, all apart", largerLater, noCreation,
       kSizeDiffers | kLastWriteTimeDiffers},
      {"within the tolerance", KeyAt(2, 30), fat, kCreationTimeDiffers},
      {"times not read", unread, exact, kCreationTimeDiffers | kLastWriteTimeDiffers},
      {"times not read, creation left out", unread, noCreation, kLastWriteTimeDiffers},
  };
  const AttributeKey first = KeyAt(0, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(DifferencesUnderRule(first, row.second, row.rule), row.differences);
    EXPECT_EQ(DifferencesUnderRule(row.second, first, row.rule), row.differences);
  }
}

TEST(AttributeRuleTest, OnlyTheDefaultsAreExact) {
  EXPECT_TRUE(AttributeRule{}.IsExact());
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_FALSE((AttributeRule{true, 0, false}.IsExact()));
  EXPECT_FALSE((AttributeRule{false, 1, false}.IsExact()));
  EXPECT_FALSE((AttributeRule{false, 0, true}.IsExact()));
}

}  // namespace
}  // namespace quillmere
