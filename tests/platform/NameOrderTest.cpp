// Linux: names of one folder compared for the folder tree agree with the collator at the
// primary level, in their simple weights and in their primary keys alike, in every locale
// that has a tree order; and the locales that should have one do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix/Collation.h"
#include "support/RandomTexts.h"

namespace quillmere::platform {
namespace {

// Letters that contract, expand, carry accents, fold or change case, other scripts, marks at
// the start of a name, ignorables, controls, a lone surrogate, symbols and emoji, and what
// weighs as the separator or expands to it.
constexpr std::u16string_view kPieces[] = {
    u"a",      u"A",      u"aa",     u"ch",     u"C",      u"z",      u"0",
    u"9",      u"-",      u"_",      u".",      u" ",      u"~",      u"\u00E9",
    u"e",      u"\u0301", u"\u00DF", u"ss",     u"\u03A3", u"\u03C2", u"\u212A",
    u"k",      u"\uFF0F", u"\u5199", u"\u00AD", u"\t",     u"\xDC80", u"\u0E40",
    u"\u0E01", u"\u0131", u"\u00E5", u"\u00F6", u"\u2105", u"\u00A9", u"\U0001F389"};

constexpr const char* kLocales[] = {"en_US", "de_DE", "fi_FI", "da_DK", "cs_CZ", "ca_ES", "el_GR",
                                    "ru_RU", "ja_JP", "sv_SE", "tr_TR", "th_TH",
                                    // Greek before Latin: the element iterator does not show it
                                    "en_US@colReorder=grek-latn"};

int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(NameOrderTest, WeightsAndKeysCompareAsTheCollatorDoes) {
  const std::vector<std::u16string> names = test::RandomTexts(kPieces, 150, 4, 20261222);
  for (const char* id : kLocales) {
    SCOPED_TRACE(id);
    const Collation collation{icu::Locale(id)};
    const NameOrder* order = collation.TreeOrder();
    if (order == nullptr) continue;
    int failures = 0;
    for (const auto& x : names) {
      for (const auto& y : names) {
        for (const bool folder : {false, true}) {
          const NameOrder::Name xName{x, folder};
          const NameOrder::Name yName{y, !folder};
          const int expected = Sign(order->ComparePrimary(xName, yName));
          std::string xKey;
          std::string yKey;
          order->PrimaryKey(xName, xKey);
          order->PrimaryKey(yName, yKey);
          std::u16string xWeights;
          std::u16string yWeights;
          const bool simple = order->AppendSimpleWeights(xName, xWeights) &&
                              order->AppendSimpleWeights(yName, yWeights);
          const bool keysAgree = Sign(xKey.compare(yKey)) == expected;
          const bool weightsAgree = !simple || Sign(xWeights.compare(yWeights)) == expected;
          if ((!keysAgree || !weightsAgree) && ++failures <= 5) {
            ADD_FAILURE() << "names " << testing::PrintToString(std::u16string(x)) << " and "
                          << testing::PrintToString(std::u16string(y));
          }
        }
      }
    }
  }
}

TEST(NameOrderTest, StandsInTheTreeOnlyWhatWeighsOtherwiseThanTheSeparator) {
  using Standing = NameOrder::Standing;
  struct Case {
    const char* locale;
    std::u16string_view name;
    Standing standing;
  };
  constexpr Case kCases[] = {
      {"en_US", u"report (1).txt", Standing::Plain},
      {"en_US", u"Saab", Standing::Plain},
      {"da_DK", u"Saab", Standing::Other},  // Danish joins "aa"
      {"da_DK", u"Sab a", Standing::Plain},
      {"cs_CZ", u"Chata", Standing::Other},  // Czech joins "ch"
      {"en_US", u"\u00C9t\u00E9 \u5199\u771F", Standing::Other},
      {"en_US", u"e\u0301", Standing::Other},
      {"en_US", u"", Standing::Plain},
      {"en_US", u"a\uFF0Fb", Standing::Out},  // weighs as the separator
      {"en_US", u"a/b", Standing::Out},
      {"en_US", u"c\u2105o", Standing::Out},  // expands to "c/o"
      {"da_DK", u"\u2100", Standing::Out},    // "a/c"
      {"en_US", u"\U0001F600 party", Standing::Other},
      {"en_US", u"\u00A9 2024", Standing::Other},
      {"en_US", u"1\u22152", Standing::Other},  // the division slash weighs apart
      {"en_US", u"tab\t", Standing::Out},
      {"en_US", u"\xDC80", Standing::Out},
      {"en_US", u"soft\u00ADhyphen", Standing::Other},  // ignorable
  };
  for (const Case& row : kCases) {
    const Collation collation{icu::Locale(row.locale)};
    const NameOrder* order = collation.TreeOrder();
    ASSERT_NE(order, nullptr) << row.locale;
    EXPECT_EQ(order->StandingOf(row.name), row.standing)
        << row.locale << " " << testing::PrintToString(std::u16string(row.name));
  }
}

}  // namespace
}  // namespace quillmere::platform
