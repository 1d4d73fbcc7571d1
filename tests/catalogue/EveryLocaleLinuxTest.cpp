// Linux: in every collation locale ICU ships, and in the variants of one that users can set,
// every fast path gives exactly the slow path's answer (the keys of the folded texts, ties by
// their folded units): TextCompare of texts and of paths in pieces, and the order of whole
// catalogues, in which the search finds each path at the start of its name's group.
#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Locale.h"
#include "platform/posix/IcuLocale.h"
#include "sort/BinarySearchStringText.h"
#include "support/RandomTexts.h"
#include "support/RandomTree.h"
#include "support/SlowOrder.h"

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

constexpr int kTexts = 160;
constexpr int kMostPieces = 5;
constexpr int kPairsPerText = 3;
constexpr int kTrees = 2;
constexpr int kTreeDepth = 2;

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

// Path in pieces as a catalogue keeps it: its folder, and its own piece from its last separator.
platform::PathPieces Pieces(std::u16string_view path) {
  const std::size_t cut = path.rfind(u'/');
  if (cut == std::u16string_view::npos) return {{}, path};
  return {path.substr(0, cut), path.substr(cut)};
}

int PiecesCompare(const platform::Locale& locale, std::u16string_view x, std::u16string_view y) {
  std::u16string folded;
  std::string xKey;
  std::string yKey;
  const auto keyOf = [&](std::u16string_view text, std::string& key) {
    return [&locale, &folded, text, &key] {
      platform::MakeSortKey(locale, text, key, folded);
      return std::string_view(key);
    };
  };
  return platform::CompareTexts(locale, Pieces(x), Pieces(y), keyOf(x, xKey), keyOf(y, yKey));
}

void ExpectTextsCompareAsTheSlowPath(const platform::Locale& locale, unsigned seed) {
  const std::vector<std::u16string> texts = test::RandomTexts(kPieces, kTexts, kMostPieces, seed);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t n = 1; n <= kPairsPerText; ++n) {
      const std::u16string& x = texts[i];
      const std::u16string& y = texts[(i * 7 + n) % texts.size()];
      const int slow = test::SlowTextCompare(locale, x, y);
      ASSERT_EQ(test::Sign(platform::TextCompare(locale, x, y)), slow)
          << testing::PrintToString(x) << " against " << testing::PrintToString(y);
      ASSERT_EQ(test::Sign(PiecesCompare(locale, x, y)), slow)
          << "in pieces: " << testing::PrintToString(x) << " against " << testing::PrintToString(y);
    }
  }
}

// The position where the group of paths that are the same name as the one at pos begins.
std::int32_t GroupStart(const DriveCatalogue& catalogue, std::int32_t pos) {
  while (pos > 0 && platform::SameName(catalogue.Path(catalogue.Order[pos - 1]),
                                       catalogue.Path(catalogue.Order[pos]))) {
    --pos;
  }
  return pos;
}

void ExpectTreeSortedAsTheSlowPath(const platform::Locale& locale, unsigned seed) {
  DriveCatalogue catalogue(locale);
  test::RandomTree(seed).AddFolder(catalogue, u"", kTreeDepth);
  PrepareIndex(catalogue);
  SortCatalogue(catalogue);
  const std::vector<std::int32_t> expected = test::SlowCatalogueOrder(catalogue);
  const SortablePaths paths(catalogue);
  for (std::int32_t pos = 0; pos <= catalogue.LastIndex(); ++pos) {
    const std::size_t at = static_cast<std::size_t>(pos);
    ASSERT_EQ(catalogue.Order[at], expected[at])
        << "at " << pos << ": "
        << testing::PrintToString(catalogue.RelativePath(catalogue.Order[at])) << " where "
        << testing::PrintToString(catalogue.RelativePath(expected[at])) << " belongs";
    ASSERT_EQ(modBinarySearchStringText::LowerBoundFrom(
                  paths, catalogue.Order, paths[catalogue.Order[at]], 0, catalogue.LastIndex()),
              GroupStart(catalogue, pos))
        << "search for " << testing::PrintToString(catalogue.RelativePath(catalogue.Order[at]));
  }
}

TEST(EveryLocaleLinuxTest, FastPathsGiveTheSlowPathsAnswers) {
  const std::vector<std::string> ids = LocaleIds();
  for (std::size_t n = 0; n < ids.size(); ++n) {
    const unsigned seed = 20270103 + static_cast<unsigned>(n);
    SCOPED_TRACE(ids[n] + ", seed " + std::to_string(seed));
    const std::unique_ptr<platform::Locale> locale =
        platform::MakeIcuLocale({ids[n], ids[n], ids[n]});
    ExpectTextsCompareAsTheSlowPath(*locale, seed);
    for (int tree = 0; tree < kTrees; ++tree) {
      ExpectTreeSortedAsTheSlowPath(*locale, seed * kTrees + static_cast<unsigned>(tree));
    }
  }
}

}  // namespace
}  // namespace quillmere
