// Linux: in every collation locale ICU ships, and in the variants of one that users can set,
// every fast path gives exactly the slow path's answer (the keys of the folded texts, ties by
// their folded units): TextCompare of texts and of paths in pieces, and the order of whole
// catalogues, in which the search finds each path at the start of its name's group.
#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"
#include "platform/posix/IcuLocale.h"
#include "support/FastPathChecks.h"

namespace quillmere {
namespace {

// Every collation ICU ships, by its ICU id.
std::vector<std::unique_ptr<platform::Locale>> IcuCollations(std::vector<std::string>& names) {
  std::vector<std::unique_ptr<platform::Locale>> locales;
  for (int32_t i = 0; i < ucol_countAvailable(); ++i) {
    const std::string id = ucol_getAvailable(i);
    names.push_back(id);
    locales.push_back(platform::MakeIcuLocale({id, id, id}));
  }
  return locales;
}

// The settings of BCP 47's "-u-" keys that users set and that change what the fast paths see:
// shifted punctuation, upper case first, numeric order, a reordering of scripts.
constexpr const char* kVariants[] = {
    "en-US-u-ka-shifted", "en-US-u-kf-upper", "en-US-u-kn", "en-US-u-kr-grek-latn",
    "tr-TR-u-ka-shifted", "tr-TR-u-kf-upper", "tr-TR-u-kn", "tr-TR-u-kr-grek-latn"};

TEST(EveryLocaleLinuxTest, FastPathsGiveTheSlowPathsAnswers) {
  std::vector<std::string> names;
  std::vector<std::unique_ptr<platform::Locale>> locales = IcuCollations(names);
  for (const char* variant : kVariants) {
    names.emplace_back(variant);
    locales.push_back(platform::NamedLocale(variant));
    ASSERT_NE(locales.back(), nullptr) << variant;
  }
  for (std::size_t n = 0; n < locales.size(); ++n) {
    const unsigned seed = 20270103 + static_cast<unsigned>(n);
    SCOPED_TRACE(names[n] + ", seed " + std::to_string(seed));
    test::ExpectFastPathsGiveTheSlowPathsAnswers(*locales[n], test::kEveryLocalePieces, seed);
  }
}

// The variants take effect: each orders some pair otherwise than its locale does.
TEST(EveryLocaleLinuxTest, TheVariantsChangeTheOrder) {
  struct Row {
    const char* variant;
    std::u16string_view x;
    std::u16string_view y;
  };
  constexpr Row kRows[] = {{"en-US-u-ka-shifted", u"a-c", u"ab"},
                           {"en-US-u-kn", u"a10", u"a9"},
                           {"en-US-u-kr-grek-latn", u"b", u"\u03B1"},
                           {"tr-TR-u-kn", u"a10", u"a9"}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.variant);
    const std::string base = std::string(row.variant).substr(0, 5);
    const std::unique_ptr<platform::Locale> plain = platform::NamedLocale(base);
    const std::unique_ptr<platform::Locale> variant = platform::NamedLocale(row.variant);
    EXPECT_LT(platform::TextCompare(*plain, row.x, row.y), 0);
    EXPECT_GT(platform::TextCompare(*variant, row.x, row.y), 0);
  }
}

}  // namespace
}  // namespace quillmere
