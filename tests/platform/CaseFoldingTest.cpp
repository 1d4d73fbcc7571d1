// Simple case folding: what makes two names the same name, alike on every build.
#include "platform/CaseFolding.h"

#include <gtest/gtest.h>

namespace quillmere::platform {
namespace {

// A table of name pairs says which are one name, and each pair is checked twice: by comparing
// directly and by folding both texts and comparing the results. Both ways must agree on equality
// and on order. The second test pins the folded text itself.
struct SameNameCase {
  const char* what;
  std::u16string_view x;
  std::u16string_view y;
  bool same;
};

TEST(CaseFoldingTest, OnlyLetterCaseMakesTwoNamesOne) {
  // Folding replaces one code point by one, so texts of different length in code points stay
  // different, such as sharp s and "ss". In the sigma row U+03A3 and U+03C2 both become U+03C3,
  // which makes the two sides equal.
  constexpr SameNameCase kCases[] = {
      {"ASCII letters", u"Read Me.TXT", u"read me.txt", true},
      {"accented capitals", u"\u00C9t\u00C9", u"\u00E9t\u00E9", true},
      {"sigma and final sigma", u"\u03A3\u03C3\u03C2", u"\u03C3\u03C3\u03C3", true},
      {"Kelvin sign", u"\u212A", u"k", true},
      {"Angstrom sign", u"\u212B", u"\u00E5", true},
      {"long s", u"\u017F", u"S", true},
      {"capital sharp s", u"\u1E9E", u"\u00DF", true},
      {"Deseret, outside the basic plane", u"\U00010400", u"\U00010428", true},
      {"sharp s is not ss", u"Stra\u00DFe", u"STRASSE", false},
      {"composed and decomposed", u"\u00E9", u"e\u0301", false},
      {"hiragana and katakana", u"\u3042", u"\u30A2", false},
      {"half and full width", u"\uFF76", u"\u30AB", false},
      {"circled digit", u"\u2460", u"1", false},
      {"ligature", u"\uFB01", u"fi", false},
      {"roman numeral", u"\u2163", u"IV", false},
      {"superscript", u"\u00B2", u"2", false},
      {"soft hyphen", u"ab", u"a\u00ADb", false},
      {"fullwidth solidus", u"a\uFF0Fb", u"a/b", false},
      {"dotless i", u"\u0131", u"i", false},
      {"lone surrogates", u"\xD800", u"\xDC00", false},
      {"a lone surrogate and itself", u"x\xDC80", u"X\xDC80", true},
      {"empty and something", u"", u"a", false},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(CompareFolded(row.x, row.y) == 0, row.same);
    std::u16string x;
    std::u16string y;
    // The result replaces what the string held, so a buffer can be used again.
    FoldCase(row.x, x);
    FoldCase(row.y, y);
    EXPECT_EQ(x == y, row.same);
    // The comparison is that of the folded texts' code units.
    EXPECT_EQ(CompareFolded(row.x, row.y) < 0, x < y);
  }
}

TEST(CaseFoldingTest, FoldsToTheSimpleLowerForm) {
  std::u16string folded;
  FoldCase(u"A\u00C9\u0130\U00010400\xD800", folded);
  // Capital I with dot has no simple folding (only a full one) and stays.
  EXPECT_EQ(folded, u"a\u00E9\u0130\U00010428\xD800");
}

}  // namespace
}  // namespace quillmere::platform
