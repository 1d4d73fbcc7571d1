// Checks that every fast path of a locale gives exactly the slow path's answer (SlowOrder.h):
// TextCompare of random texts, whole and in pieces, and the order of random catalogues, in
// which the search finds each path at the start of its name's group. For tests that run them
// in many locales, each from its own seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Locale.h"
#include "platform/Path.h"
#include "sort/BinarySearchStringText.h"
#include "support/RandomTexts.h"
#include "support/RandomTree.h"
#include "support/SlowOrder.h"

namespace quillmere::test {

// Some hundred pairs and two small trees: enough to meet each piece in many neighbourhoods, few
// enough to run in hundreds of locales.
inline constexpr int kCheckedTexts = 160;
inline constexpr int kMostPiecesPerText = 5;
inline constexpr int kPairsPerText = 3;
inline constexpr int kCheckedTrees = 2;
inline constexpr int kCheckedTreeDepth = 2;

// Letters whose case folding and collation disagree somewhere (Turkish "I", "ß", the long s, the
// Kelvin sign, final sigma), ASCII of both cases, digits, punctuation (the apostrophe and hyphen
// weigh apart on Windows) and both builds' separators, contractions and compressions (Catalan
// "l·l" among them), combining marks, ignorables, the fullwidth solidus, CJK, Thai and an emoji.
inline constexpr std::u16string_view kEveryLocalePieces[] = {
    u"I",      u"i",      u"\u0131",     u"\u0130", u"J",      u"j",      u"\u00DF",   u"ss",
    u"\u017F", u"s",      u"K",          u"k",      u"\u212A", u"\u03C2", u"\u03C3",   u"\u03A3",
    u"a",      u"A",      u"b",          u"c",      u"C",      u"g",      u"h",        u"H",
    u"Z",      u"ch",     u"CH",         u"aa",     u"ij",     u"cs",     u"ll",       u"dz",
    u"ny",     u"0",      u"9",          u"\\",     u"/",      u".",      u"-",        u"_",
    u"'",      u" ",      u"\u0301",     u"\u0308", u"\u00AD", u"\u200B", u"\uFF0F",   u"\u5199",
    u"\u0E40", u"\u0E01", u"\U0001F600", u"\u00E9", u"e",      u"E",      u"l\u00B7l", u"\u0307",
    u"\u00EA"};

// A path in pieces as a catalogue keeps it: its folder, and its own piece from its last
// separator.
inline platform::PathPieces Pieces(std::u16string_view path) {
  const std::size_t cut = path.rfind(platform::kPathSeparator);
  if (cut == std::u16string_view::npos) return {{}, path};
  return {path.substr(0, cut), path.substr(cut)};
}

inline int PiecesCompare(const platform::Locale& locale, std::u16string_view x,
                         std::u16string_view y) {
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

// x against y, whole and in pieces, as the slow path says.
inline testing::AssertionResult ComparesAsTheSlowPath(const platform::Locale& locale,
                                                      std::u16string_view x,
                                                      std::u16string_view y) {
  const int slow = SlowTextCompare(locale, x, y);
  const int whole = Sign(platform::TextCompare(locale, x, y));
  const int inPieces = Sign(PiecesCompare(locale, x, y));
  if (whole == slow && inPieces == slow) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << testing::PrintToString(x) << " against " << testing::PrintToString(y) << ": " << whole
         << " whole, " << inPieces << " in pieces, where the keys say " << slow;
}

// Texts of up to kMostPiecesPerText of pieces, each against a few others, both after a
// beginning they share (now and then none): what decides lies past it, where the fast paths
// must see what the units before it join.
inline void ExpectTextsCompareAsTheSlowPath(const platform::Locale& locale,
                                            std::span<const std::u16string_view> pieces,
                                            unsigned seed) {
  const std::vector<std::u16string> texts =
      RandomTexts(pieces, kCheckedTexts, kMostPiecesPerText, seed);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t n = 1; n <= kPairsPerText; ++n) {
      const std::u16string& shared = texts[(i * 3 + n) % texts.size()];
      ASSERT_TRUE(ComparesAsTheSlowPath(locale, shared + texts[i],
                                        shared + texts[(i * 7 + n) % texts.size()]));
    }
  }
}

// The position where the group of paths that are the same name as the one at pos begins.
inline std::int32_t GroupStart(const DriveCatalogue& catalogue, std::int32_t pos) {
  while (pos > 0 && platform::SameName(catalogue.Path(catalogue.Order[pos - 1]),
                                       catalogue.Path(catalogue.Order[pos]))) {
    --pos;
  }
  return pos;
}

// Sorts catalogue, whose files are all added, and checks its order and the search in it.
inline void ExpectSortedAsTheSlowPath(DriveCatalogue& catalogue) {
  PrepareIndex(catalogue);
  SortCatalogue(catalogue, 1);
  const std::vector<std::int32_t> expected = SlowCatalogueOrder(catalogue);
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

inline void ExpectTreeSortedAsTheSlowPath(const platform::Locale& locale, unsigned seed) {
  DriveCatalogue catalogue(locale);
  RandomTree(seed).AddFolder(catalogue, u"", kCheckedTreeDepth);
  ExpectSortedAsTheSlowPath(catalogue);
}

// All of the above in locale: texts of pieces from seed, trees from seeds made of it.
inline void ExpectFastPathsGiveTheSlowPathsAnswers(const platform::Locale& locale,
                                                   std::span<const std::u16string_view> pieces,
                                                   unsigned seed) {
  ExpectTextsCompareAsTheSlowPath(locale, pieces, seed);
  for (int tree = 0; tree < kCheckedTrees; ++tree) {
    ExpectTreeSortedAsTheSlowPath(locale, seed * kCheckedTrees + static_cast<unsigned>(tree));
  }
}

}  // namespace quillmere::test
