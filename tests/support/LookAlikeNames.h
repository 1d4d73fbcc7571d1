// Pairs of relative paths that some collation holds equal, or that lead into different
// folders, and that are different names all the same: width, kana, compatibility forms,
// ignorable characters, composed and decomposed forms, a fullwidth solidus.
#pragma once

#include <string_view>

namespace quillmere::test {

struct LookAlikePair {
  std::u16string_view first;
  std::u16string_view second;
};

inline constexpr LookAlikePair kLookAlikePaths[] = {
    {u"\u3042.txt", u"\u30A2.txt"},
    {u"\uFF76.txt", u"\u30AB.txt"},
    {u"x\u2460.txt", u"x1.txt"},
    {u"\uFB01le.txt", u"file.txt"},
    {u"\u2163.txt", u"IV.txt"},
    {u"x\u00B2.txt", u"x2.txt"},
    {u"ab", u"a\u00ADb"},
    {u"a\uFF0Fb", u"a/b"},
    {u"Stra\u00DFe.txt", u"STRASSE.txt"},
    {u"caf\u00E9.txt", u"cafe\u0301.txt"},
    {u"ab/c", u"a/bc"},
};

}  // namespace quillmere::test
