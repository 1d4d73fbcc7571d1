// The locale seam: month names, time separators and digit grouping of named locales, and
// TextCompare as a total order whose equality is simple case folding, under any locale.
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "support/LookAlikeNames.h"
#include "support/RandomTexts.h"

namespace quillmere::platform {
namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(LocaleTest, EnglishMonthNamesAreTheUsualAbbreviations) {
  constexpr std::array<std::u16string_view, 12> kMonths = {u"Jan", u"Feb", u"Mar", u"Apr",
                                                           u"May", u"Jun", u"Jul", u"Aug",
                                                           u"Sep", u"Oct", u"Nov", u"Dec"};
  const auto english = NamedLocale("en-US");
  ASSERT_NE(english, nullptr);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(english->AbbreviatedMonthName(month), kMonths[month - 1]);
  }
}

TEST(LocaleTest, GermanMonthNamesAreGerman) {
  const auto german = NamedLocale("de-DE");
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->AbbreviatedMonthName(3).substr(0, 2), u"M\u00E4");
  EXPECT_EQ(german->AbbreviatedMonthName(5), u"Mai");
  EXPECT_EQ(german->AbbreviatedMonthName(10).substr(0, 3), u"Okt");
}

struct SeparatorCase {
  const char* locale;
  std::u16string_view timeSeparator;
};

TEST(LocaleTest, TimeSeparatorIsTheLocalesOwn) {
  constexpr SeparatorCase kCases[] = {{"en-US", u":"}, {"de-DE", u":"}, {"fi-FI", u"."}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.locale);
    const auto locale = NamedLocale(row.locale);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->TimeSeparator(), row.timeSeparator);
  }
}

struct GroupingCase {
  const char* locale;
  std::u16string_view separator;
  int firstGroup;
  int repeatGroup;
};

TEST(LocaleTest, DigitGroupingIsTheLocalesOwn) {
  constexpr GroupingCase kCases[] = {
      {"en-US", u",", 3, 3}, {"de-DE", u".", 3, 3}, {"en-IN", u",", 3, 2}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.locale);
    const auto locale = NamedLocale(row.locale);
    ASSERT_NE(locale, nullptr);
    const DigitGrouping grouping = locale->Grouping();
    EXPECT_EQ(grouping.separator, row.separator);
    EXPECT_EQ(grouping.firstGroup, row.firstGroup);
    EXPECT_EQ(grouping.repeatGroup, row.repeatGroup);
  }
}

TEST(LocaleTest, NamesTheSystemDoesNotKnowGiveNoLocale) {
  for (const char* name : {"zz-ZZ", "not a locale", "en-US-u-kf-upja", "en-US-u-nu-bogus"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NamedLocale(name), nullptr);
  }
}

struct CompareCase {
  std::u16string_view x;
  std::u16string_view y;
  int sign;
};

TEST(TextCompareTest, IgnoresLetterCaseAndNothingElse) {
  constexpr CompareCase kCases[] = {
      {u"abc", u"ABC", 0},
      {u"a", u"B", -1},
      {u"B", u"a", 1},
      {u"\\Ordner\\Datei.TXT", u"\\ordner\\datei.txt", 0},
      {u"\u00C4rger", u"\u00E4RGER", 0},
      {u"\u00C4rger", u"Arger", 1},
      {u"e", u"\u00E9", -1},
      {u"", u"a", -1},
      {u"\u03A3\u03C3", u"\u03C3\u03C2", 0},  // sigma, final sigma
      {u"K", u"\u212A", 0},                   // Kelvin sign
      {u"\u00C5", u"\u212B", 0},              // Angstrom sign
      {u"\u017F", u"S", 0},                   // long s
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << "row " << (&row - kCases));
    EXPECT_EQ(Sign(TextCompare(row.x, row.y)), row.sign);
  }
}

// Width, kana, compatibility forms, ignorable and control characters, punctuation: all tell
// two names apart, whatever the collation holds equal, in every locale.
TEST(TextCompareTest, TellsApartWhatOnlyLooksAlike) {
  std::vector<test::LookAlikePair> pairs(std::begin(test::kLookAlikePaths),
                                         std::end(test::kLookAlikePaths));
  // Control characters and punctuation that the Thai collation ignores.
  pairs.insert(pairs.end(), {{u"/c/\u0001d", u"/c\u0001/d"},
                             {u"_", u"."},
                             {u"---", u".."},
                             {u"#", u"."},
                             {u"\xD800", u"\xDC00"}});
  for (const char* name : {"en-US", "de-DE", "th-TH", "ja-JP"}) {
    const auto locale = NamedLocale(name);
    ASSERT_NE(locale, nullptr) << name;
    for (const auto& pair : pairs) {
      SCOPED_TRACE(testing::Message() << name << " row " << (&pair - pairs.data()));
      EXPECT_NE(TextCompare(*locale, pair.first, pair.second), 0);
      EXPECT_EQ(Sign(TextCompare(*locale, pair.first, pair.second)),
                -Sign(TextCompare(*locale, pair.second, pair.first)));
    }
  }
}

// Sorting and binary search need a total order whose zero is an equivalence.
void ExpectTotalOrder(const Locale& locale) {
  const std::vector<std::u16string_view> texts = {
      u"",         u"a",          u"A",       u"b",      u"B",      u"ab",      u"aB",
      u"a b",      u"a-b",        u"a_b",     u"a.b",    u"ab.",    u"e",       u"E",
      u"\u00E9",   u"\u00C9",     u"ss",      u"SS",     u"10",     u"9",       u"\\x\\y",
      u"\\X\\Y",   u"\\x y",      u"z~",      u"\u00DF", u"ae",     u"\u00E4",  u"Zebra",
      u"zebra",    u"\U0001F600", u" \u07FD", u" ",      u".",      u".\u07FD", u"x",
      u"a\u00ADb", u"\u017F",     u"S",       u"s",      u"\u212A", u"k",       u"e\u0301"};
  const auto sign = [&](std::size_t i, std::size_t j) {
    return Sign(TextCompare(locale, texts[i], texts[j]));
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(sign(i, i), 0) << i;
    for (std::size_t j = 0; j < texts.size(); ++j) {
      EXPECT_EQ(sign(i, j), -sign(j, i)) << i << " " << j;
      for (std::size_t k = 0; k < texts.size(); ++k) {
        if (sign(i, j) <= 0 && sign(j, k) <= 0) {
          EXPECT_LE(sign(i, k), 0) << i << " " << j << " " << k;
        }
        if (sign(i, j) == 0 && sign(j, k) == 0) {
          EXPECT_EQ(sign(i, k), 0) << i << " " << j << " " << k;
        }
      }
    }
  }
}

// Thai shifts punctuation, where ICU's own comparison function is not transitive.
TEST(TextCompareTest, IsATotalOrder) {
  {
    SCOPED_TRACE("user locale");
    ExpectTotalOrder(UserLocale());
  }
  for (const char* name : {"en-US", "de-DE", "th-TH", "da-DK"}) {
    SCOPED_TRACE(name);
    const auto locale = NamedLocale(name);
    ASSERT_NE(locale, nullptr);
    ExpectTotalOrder(*locale);
  }
}

// Texts where a quick answer is easy to get wrong: letter case, hyphens and apostrophes (which
// weigh only in the last section of Windows' keys), letters that contract or expand in some
// locales, separators of both systems, accents, other scripts and controls.
constexpr std::u16string_view kQuickPieces[] = {
    u"a",      u"A",      u"b",  u"c",      u"C",      u"h",      u"s",      u"z",
    u"d",      u"-",      u"'",  u".",      u" ",      u"_",      u"\\",     u"/",
    u"0",      u"9",      u"ae", u"cs",     u"ll",     u"\u00E6", u"\u00E9", u"\u00DF",
    u"\u03C3", u"\u5199", u"\t", u"\u0430", u"\u0431", u"\u0915"};

// The quick comparison, where it answers, answers as the sort keys do.
TEST(TextCompareTest, QuickAnswersAreTheKeysAnswers) {
  const std::vector<std::u16string> texts = test::RandomTexts(kQuickPieces, 250, 5, 20261222);
  // Russian and Hindi put their own scripts first.
  for (const char* name : {"en-US", "hu-HU", "es-ES", "da-DK", "cs-CZ", "ru-RU", "hi-IN"}) {
    SCOPED_TRACE(name);
    const auto locale = NamedLocale(name);
    ASSERT_NE(locale, nullptr);
    std::vector<std::string> keys(texts.size());
    std::u16string folded;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      MakeSortKey(*locale, texts[i], keys[i], folded);
    }
    int failures = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = 0; j < texts.size(); ++j) {
        const int quick = locale->QuickCompare(texts[i], texts[j]);
        if (quick == kUndecided || quick == Sign(keys[i].compare(keys[j]))) continue;
        if (++failures <= 5) {
          ADD_FAILURE() << testing::PrintToString(texts[i]) << " and "
                        << testing::PrintToString(texts[j]);
        }
      }
    }
  }
}

// Where the order of whole paths can be read off their folder tree, as in English.
TEST(TextCompareTest, EnglishPathsOrderByTheirFolderTree) {
  const auto locale = NamedLocale("en-US");
  ASSERT_NE(locale, nullptr);
  EXPECT_NE(locale->TreeOrder(), nullptr);
}

// Keys longer than most, of paths deep in a tree: what decides lies at their far end.
TEST(TextCompareTest, LongTextsCompareByTheirEnds) {
  const std::u16string stem(400, u'q');
  std::string key;
  std::u16string scratch;
  MakeSortKey(UserLocale(), u"x" + stem + u"a", key, scratch);
  // At least a byte for each character's weight: the key holds the whole text.
  EXPECT_GT(key.size(), stem.size());
  EXPECT_LT(TextCompare(u"x" + stem + u"a", u"x" + stem + u"B"), 0);
  EXPECT_GT(TextCompare(u"x" + stem + u"c", u"X" + stem + u"B"), 0);
  EXPECT_EQ(TextCompare(u"x" + stem + u"A", u"X" + stem + u"a"), 0);
}

}  // namespace
}  // namespace quillmere::platform
