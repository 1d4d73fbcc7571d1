// Timestamps and grouped counts under two locales.
#include "output/Formats.h"

#include <gtest/gtest.h>

#include "output/LineFormat.h"
#include "platform/Locale.h"
#include "support/FakeClock.h"

namespace quillmere {
namespace {

// A missing locale is recorded as a failure but does not end the test, and null is returned.
// Callers must therefore assert the result before they use it.
std::unique_ptr<platform::Locale> Named(std::string_view name) {
  auto locale = platform::NamedLocale(name);
  if (!locale) ADD_FAILURE() << "no locale " << name;
  return locale;
}

TEST(FormatsTest, CountsAreGroupedByTheLocale) {
  struct Row {
    const char* locale;
    std::int64_t n;
    std::u16string text;
  };
  // 999 is the largest count without a separator, and -1234 shows that the sign is not counted as
  // a digit of the group.
  const Row rows[] = {
      {"en-US", 0, u"0"},
      {"en-US", 999, u"999"},
      {"en-US", 1234, u"1,234"},
      {"en-US", 1234567, u"1,234,567"},
      {"en-US", -1234, u"-1,234"},
      {"de-DE", 1234, u"1.234"},
      {"de-DE", 98765432, u"98.765.432"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.locale) + " " + std::to_string(row.n));
    const auto locale = Named(row.locale);
    ASSERT_TRUE(locale);
    EXPECT_EQ(FormatCount(row.n, locale->Grouping()), row.text);
  }
}

TEST(FormatsTest, GroupingFollowsFirstAndRepeatedGroupSizes) {
  // The sizes apply from the right: 567 is split off by the first size, then 34 and 12 by the
  // repeated one. A repeated size of 0 stops after the first group, giving 1234 567, and a first
  // size of 0 turns grouping off even though a separator is set.
  const platform::DigitGrouping indian{u",", 3, 2};
  EXPECT_EQ(FormatCount(1234567, indian), u"12,34,567");
  const platform::DigitGrouping once{u" ", 3, 0};
  EXPECT_EQ(FormatCount(1234567, once), u"1234 567");
  const platform::DigitGrouping none{u",", 0, 0};
  EXPECT_EQ(FormatCount(1234567, none), u"1234567");
}

TEST(FormatsTest, ElapsedTimeReadsAsInTheMessages) {
  struct Row {
    const char* locale;
    std::u16string text;
  };
  // Only the number follows the locale; the brackets and the word "milliseconds" stay the same in
  // both.
  const Row rows[] = {{"en-US", u"(1,234 milliseconds)."}, {"de-DE", u"(1.234 milliseconds)."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    const auto locale = Named(row.locale);
    ASSERT_TRUE(locale);
    test::FakeClock clock;
    const LineFormat format(clock, *locale);
    EXPECT_EQ(format.Milliseconds(1234), row.text);
  }
}

TEST(FormatsTest, DecimalTextHasNoGrouping) {
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so negating that
  // literal would give a wider type than int.
  EXPECT_EQ(DecimalText(-2147483647 - 1), u"-2147483648");
  EXPECT_EQ(UnsignedText(18446744073709551615u), u"18446744073709551615");
}

TEST(FormatsTest, TimestampHasDayWithoutZeroAndTwoDigitTimes) {
  for (const char* name : {"en-US", "de-DE"}) {
    SCOPED_TRACE(name);
    const auto locale = Named(name);
    ASSERT_TRUE(locale);
    // Month name and time separator are asked of the locale, since such texts can differ between
    // systems. What the test fixes is the layout around them: day 4 stays one digit, while 9, 5
    // and 7 become 09, 05 and 07.
    const std::u16string month = locale->AbbreviatedMonthName(3);
    const std::u16string colon = locale->TimeSeparator();
    EXPECT_EQ(Timestamp({2006, 3, 4, 9, 5, 7}, *locale),
              u"4 " + month + u" 2006 09" + colon + u"05" + colon + u"07");
    EXPECT_EQ(
        Timestamp({2026, 12, 22, 23, 59, 0}, *locale),
        u"22 " + locale->AbbreviatedMonthName(12) + u" 2026 23" + colon + u"59" + colon + u"00");
  }
}

TEST(FormatsTest, EnglishTimestampUsesEnglishMonthAndColon) {
  const auto english = Named("en-US");
  ASSERT_TRUE(english);
  // The test above takes the month and separator from the locale on both sides, so it would not
  // notice wrong ones; here the whole text is spelled out.
  EXPECT_EQ(Timestamp({2006, 3, 4, 9, 5, 7}, *english), u"4 Mar 2006 09:05:07");
}

}  // namespace
}  // namespace quillmere
