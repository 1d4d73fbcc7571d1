// Linux: the fast path gives exactly the answers of the collator's sort keys of the texts'
// case foldings, and where the locale allows it, it decides every comparison of printable
// ASCII text by itself, also after a shared beginning that is not.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/posix/Collation.h"
#include "support/RandomTexts.h"
#include "support/SlowOrder.h"

namespace quillmere::platform {
namespace {

// Printable ASCII, the letters of Danish and Czech contractions and Turkish "i" and "I" among
// them.
constexpr std::u16string_view kPrintablePieces[] = {
    u"i", u"I", u"a", u"A", u"b", u"B", u"c",  u"C", u"h", u"H", u"z", u"Z", u"0",
    u"1", u"9", u"-", u"_", u".", u"/", u"\\", u" ", u"~", u"=", u"<", u"'"};

// What the fast path must decide rightly or leave to the keys: TAB, a control character,
// combining marks, letters that expand, carry accents or fold to ASCII, other scripts, the
// middle dot of Catalan "l·l", ignorables, and a character outside the basic plane.
constexpr std::u16string_view kOtherPieces[] = {
    u"\t",     u"\1",     u"\u0301", u"\u0308", u"\u0338", u"\u00DF", u"\u00E9", u"\U0001F600",
    u"\u00FC", u"\u00C6", u"\u0416", u"\u03A9", u"\u5199", u"\u771F", u"\u00B7", u"\u0131",
    u"\u017F", u"\u212A", u"\u00AD", u"\u0E40", u"\u30A2", u"\u00C5", u"\u0130", u"\u00EA"};

// Texts whose pairs a careless table would get wrong: a combining mark that joins the letter
// before it (Finnish "a" + diaeresis sorts after "z"), ignorable controls at the end, letters
// that expand or contract.
constexpr std::u16string_view kTrickyTexts[] = {
    u"a\u0308", u"b",  u"z",       u"=",      u"=\u0338", u"\u2260", u"=a",     u"a\1", u"a",
    u"",        u"\1", u"ab",      u"a\tb",   u"aa",      u"Aa",     u"\u00E5", u"ch",  u"cH",
    u"d",       u"e",  u"e\u0301", u"\u00E9", u"ss",      u"\u00DF", u"st",     u"i",   u"j"};

using Pieces = std::vector<std::u16string_view>;

std::vector<std::u16string> RandomTexts(const Pieces& pieces, int count) {
  return test::RandomTexts(pieces, count, 6, 20240607);
}

std::string Escaped(std::u16string_view text) {
  std::string escaped;
  for (const char16_t unit : text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(unit));
    escaped += unit >= 0x20 && unit <= 0x7E ? std::string(1, static_cast<char>(unit)) : hex;
  }
  return '"' + escaped + '"';
}

// The sign of the comparison of the sort keys of the foldings of x and y.
int ByKeys(const Collation& collation, std::u16string_view x, std::u16string_view y) {
  std::u16string folded;
  std::string xKey;
  std::string yKey;
  FoldCase(x, folded);
  collation.AppendSortKey(folded, xKey);
  FoldCase(y, folded);
  collation.AppendSortKey(folded, yKey);
  const int order = xKey.compare(yKey);
  return (order > 0) - (order < 0);
}

// The same for a collator of rules of its own: its comparison gives its keys' order.
int KeyOrder(const UCollator* collator, std::u16string_view x, std::u16string_view y) {
  std::u16string xFolded;
  std::u16string yFolded;
  FoldCase(x, xFolded);
  FoldCase(y, yFolded);
  const UCollationResult order =
      ucol_strcoll(collator, xFolded.data(), static_cast<int32_t>(xFolded.size()), yFolded.data(),
                   static_cast<int32_t>(yFolded.size()));
  return order == UCOL_LESS ? -1 : order == UCOL_GREATER ? 1 : 0;
}

// Whether the fast path, where it decides, gives the keys' answer.
bool AgreesWithKeys(const Collation& collation, std::u16string_view x, std::u16string_view y) {
  const int quick = collation.QuickCompare(x, y);
  return quick == kUndecided || quick == ByKeys(collation, x, y);
}

// Checks every pair and reports the first few that differ.
template <typename Check>
void ExpectForAllPairs(const std::vector<std::u16string>& texts, Check check) {
  std::vector<std::string> failures;
  for (const auto& x : texts) {
    for (const auto& y : texts) {
      if (!check(x, y) && failures.size() < 10)
        failures.push_back(Escaped(x) + " vs " + Escaped(y));
    }
  }
  EXPECT_TRUE(failures.empty()) << testing::PrintToString(failures);
}

// Finnish contracts "a" with a combining diaeresis into a letter after "z"; Catalan joins
// "l" and a middle dot; Greek and Russian put their own script first.
constexpr const char* kLocales[] = {"en_US", "de_DE", "fi_FI", "da_DK", "cs_CZ", "ca_ES",
                                    "el_GR", "ru_RU", "ja_JP", "sv_SE", "tr_TR", "az_AZ"};

TEST(AsciiCollationTest, ComparesExactlyAsTheSortKeys) {
  // Mostly printable ASCII, so that many pairs reach a decision by rank.
  Pieces pieces(std::begin(kPrintablePieces), std::end(kPrintablePieces));
  pieces.insert(pieces.end(), std::begin(kOtherPieces), std::end(kOtherPieces));
  std::vector<std::u16string> texts = RandomTexts(pieces, 600);
  texts.insert(texts.end(), std::begin(kTrickyTexts), std::end(kTrickyTexts));
  for (const char* id : kLocales) {
    SCOPED_TRACE(id);
    const Collation collation{icu::Locale(id)};
    ExpectForAllPairs(texts, [&collation](std::u16string_view x, std::u16string_view y) {
      return AgreesWithKeys(collation, x, y);
    });
  }
}

// Folder prefixes two paths share unit for unit, with what could reach across into the first
// difference: combining marks, a Thai vowel written before its consonant, Hangul jamo that
// compose, the middle dot of the root collation's "l" contraction, an emoji.
constexpr std::u16string_view kSharedPrefixes[] = {
    u"/M\u00FCller/", u"/a\u0308",  u"/\u0E40", u"/\u1100\u1161",  u"/l\u00B7", u"/\U0001F600/x",
    u"/plain/",       u"/e\u0301/", u"\u00DF",  u"/\u0E40\u0E01/", u"/L",       u""};

// Random texts of every kind of piece, each after every shared prefix.
std::vector<std::u16string> PrefixedTexts(int suffixCount) {
  Pieces pieces(std::begin(kPrintablePieces), std::end(kPrintablePieces));
  pieces.insert(pieces.end(), std::begin(kOtherPieces), std::end(kOtherPieces));
  const std::vector<std::u16string> suffixes = RandomTexts(pieces, suffixCount);
  std::vector<std::u16string> texts;
  for (std::u16string_view prefix : kSharedPrefixes) {
    for (const auto& suffix : suffixes) texts.push_back(std::u16string(prefix) + suffix);
  }
  return texts;
}

TEST(AsciiCollationTest, SharedPrefixesOfAnyKindCompareExactlyAsTheSortKeys) {
  const std::vector<std::u16string> texts = PrefixedTexts(60);
  for (const char* id : kLocales) {
    SCOPED_TRACE(id);
    const Collation collation{icu::Locale(id)};
    ExpectForAllPairs(texts, [&collation](std::u16string_view x, std::u16string_view y) {
      return AgreesWithKeys(collation, x, y);
    });
  }
}

TEST(AsciiCollationTest, DecidesAfterASharedPrefixOutsideAscii) {
  const Collation collation{icu::Locale("en_US")};
  const AsciiCollation* fastPath = collation.AsciiFastPath();
  ASSERT_NE(fastPath, nullptr);
  EXPECT_EQ(fastPath->Compare(u"/M\u00FCller/a.txt", u"/M\u00FCller/B.txt"), -1);
  EXPECT_EQ(fastPath->Compare(u"/M\u00FCller/a.txt", u"/M\u00FCller/A.TXT"), 0);
  // A combining mark after the first difference might join it: left to the keys.
  EXPECT_EQ(fastPath->Compare(u"/Mua\u0308x", u"/Mubx"), kUndecided);
}

struct FastPathCase {
  const char* locale;
  bool hasFastPath;
};

TEST(AsciiCollationTest, ContractionsOfAsciiLettersLeaveWhatMeetsThemToTheKeys) {
  // Danish "aa" sorts as "\u00e5", after "z"; Czech "ch" after "h".
  struct Row {
    const char* locale;
    std::u16string_view x, y;
    int quick;
  };
  const Row rows[] = {
      {"da_DK", u"baa", u"bz", kUndecided}, {"da_DK", u"ba", u"bz", -1},
      {"da_DK", u"ab", u"b", -1},           {"cs_CZ", u"xch", u"xi", kUndecided},
      {"cs_CZ", u"xc", u"xd", -1},          {"cs_CZ", u"hc", u"hd", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.locale) + " " + Escaped(row.x) + " " + Escaped(row.y));
    const Collation collation{icu::Locale(row.locale)};
    ASSERT_NE(collation.AsciiFastPath(), nullptr);
    EXPECT_EQ(collation.QuickCompare(row.x, row.y), row.quick);
    EXPECT_TRUE(AgreesWithKeys(collation, row.x, row.y));
  }
}

// Contractions that sort before their first letter, after the whole alphabet, or run over
// three letters: every answer the fast path gives is the keys' own.
TEST(AsciiCollationTest, ContractionsOfAnyOrderAgreeWithTheKeys) {
  const std::u16string_view rules[] = {u"&[before 1]c < ch", u"&z < aa", u"&d < dzs",
                                       u"&[before 1]b < bb < bbb"};
  const std::vector<std::u16string> texts = RandomTexts(
      {u"a", u"A", u"b", u"B", u"c", u"C", u"d", u"h", u"s", u"z", u"Z", u"-", u"/"}, 400);
  for (const std::u16string_view rule : rules) {
    SCOPED_TRACE(Escaped(rule));
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::LocalUCollatorPointer collator(
        ucol_openRules(rule.data(), static_cast<int32_t>(rule.size()), UCOL_DEFAULT, UCOL_SECONDARY,
                       &parseError, &status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const std::optional<AsciiCollation> fastPath = AsciiCollation::For(collator.getAlias());
    ASSERT_TRUE(fastPath.has_value());
    ExpectForAllPairs(texts, [&](std::u16string_view x, std::u16string_view y) {
      const int quick = fastPath->Compare(x, y);
      return quick == kUndecided || quick == KeyOrder(collator.getAlias(), x, y);
    });
  }
}

struct RulesCase {
  const char* name;
  std::u16string_view rules;
  bool hasFastPath;
};

TEST(AsciiCollationTest, IsOffWhereRulesGiveAsciiMoreThanOneWeightEach) {
  constexpr RulesCase kCases[] = {
      {"root order", u"", true},
      {"contraction with a combining mark", u"&z < a\u0308", true},
      {"contraction of two letters", u"&c < ch", true},
      {"expansion", u"&ae < q", false},
      {"letters apart by accent only", u"&a << b", false},
      {"ignorable letter", u"&[last tertiary ignorable] = q", false},
      {"numeric order", u"[numericOrdering on]", false},
      {"shifted punctuation", u"[alternate shifted]", false},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::LocalUCollatorPointer collator(
        ucol_openRules(row.rules.data(), static_cast<int32_t>(row.rules.size()), UCOL_DEFAULT,
                       UCOL_SECONDARY, &parseError, &status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    EXPECT_EQ(AsciiCollation::For(collator.getAlias()).has_value(), row.hasFastPath);
  }
}

TEST(AsciiCollationTest, DecidesEveryPairOfPrintableAsciiTexts) {
  const std::vector<std::u16string> texts =
      RandomTexts(Pieces(std::begin(kPrintablePieces), std::end(kPrintablePieces)), 400);
  for (const char* id : {"en_US", "de_DE"}) {
    SCOPED_TRACE(id);
    const Collation collation{icu::Locale(id)};
    const AsciiCollation* fastPath = collation.AsciiFastPath();
    ASSERT_NE(fastPath, nullptr);
    ExpectForAllPairs(texts, [&](std::u16string_view x, std::u16string_view y) {
      return fastPath->Compare(x, y) == ByKeys(collation, x, y);
    });
  }
}

// Turkish and Azerbaijani collate "I" as the capital of dotless "ı", while folding makes it "i":
// every comparison weighs the folding, as the keys do.
TEST(AsciiCollationTest, TurkishCapitalIWeighsAsItsFolding) {
  struct Row {
    const char* locale;
    std::u16string_view x;
    std::u16string_view y;
    int expected;
  };
  constexpr Row kRows[] = {
      {"tr-TR", u"FILE", u"file", 0},   {"tr-TR", u"i", u"I", 0},
      {"tr-TR", u"image", u"Info", -1}, {"tr-TR", u"\u00EAI", u"\u00E9i", 1},
      {"tr-TR", u"\u0130", u"Ia", -1},  {"tr-TR", u"/\u0130AAAA", u"/IAAAAAA/////", -1},
      {"tr-TR", u"/I/x", u"/i", 1},     {"az-AZ", u"FILE", u"file", 0},
      {"az-AZ", u"\u0131", u"I", -1},   {"tr-TR", u"\u0131x", u"ix", -1}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.locale) + " " + Escaped(row.x) + " " + Escaped(row.y));
    const std::unique_ptr<Locale> locale = NamedLocale(row.locale);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(test::Sign(TextCompare(*locale, row.x, row.y)), row.expected);
    EXPECT_EQ(test::Sign(TextCompare(*locale, row.y, row.x)), -row.expected);
    EXPECT_EQ(test::SlowTextCompare(*locale, row.x, row.y), row.expected);
  }
}

}  // namespace
}  // namespace quillmere::platform
