// Linux: in every collation locale ICU ships, and in the variants of one that users can set,
// every fast path gives exactly the slow path's answer (the keys of the folded texts, ties by
// their folded units): TextCompare of texts and of paths in pieces, and the order of whole
// catalogues, in which the search finds each path at the start of its name's group.
#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"
#include "platform/posix/IcuLocale.h"
#include "support/FastPathChecks.h"

namespace quillmere {
namespace {

// Letters whose case folding and collation disagree somewhere (Turkish "I", "ß", the long s, the
// Kelvin sign, final sigma), ASCII of both cases, digits, punctuation and the separator,
// contractions, combining marks, ignorables, the fullwidth solidus, CJK, Thai and an emoji.
constexpr std::u16string_view kPieces[] = {
    u"I",        u"i",          u"\u0131", u"\u0130", u"J",      u"j",      u"\u00DF", u"ss",
    u"\u017F",   u"s",          u"K",      u"k",      u"\u212A", u"\u03C2", u"\u03C3", u"\u03A3",
    u"a",        u"A",          u"b",      u"Z",      u"ch",     u"CH",     u"aa",     u"ij",
    u"l\u00B7l", u"0",          u"9",      u"/",      u".",      u"-",      u"_",      u" ",
    u"\u0301",   u"\u0307",     u"\u0308", u"\u00AD", u"\u200B", u"\uFF0F", u"\u5199", u"\u0E40",
    u"\u0E01",   u"\U0001F600", u"\u00E9", u"\u00EA", u"e",      u"E"};

// Every collation ICU ships, and one locale with each setting of BCP 47's "-u-" keys that
// changes what the fast paths see: shifted punctuation, upper case first, numeric order, a
// reordering of scripts.
std::vector<std::string> LocaleIds() {
  std::vector<std::string> ids;
  for (int32_t i = 0; i < ucol_countAvailable(); ++i) ids.emplace_back(ucol_getAvailable(i));
  for (const char* variant : {"@colAlternate=shifted", "@colCaseFirst=upper", "@colNumeric=yes",
                              "@colReorder=Grek-Latn"}) {
    ids.push_back(std::string("en_US") + variant);
    ids.push_back(std::string("tr_TR") + variant);
  }
  return ids;
}

TEST(EveryLocaleLinuxTest, FastPathsGiveTheSlowPathsAnswers) {
  const std::vector<std::string> ids = LocaleIds();
  for (std::size_t n = 0; n < ids.size(); ++n) {
    const unsigned seed = 20270103 + static_cast<unsigned>(n);
    SCOPED_TRACE(ids[n] + ", seed " + std::to_string(seed));
    const std::unique_ptr<platform::Locale> locale =
        platform::MakeIcuLocale({ids[n], ids[n], ids[n]});
    test::ExpectFastPathsGiveTheSlowPathsAnswers(*locale, kPieces, seed);
  }
}

}  // namespace
}  // namespace quillmere
