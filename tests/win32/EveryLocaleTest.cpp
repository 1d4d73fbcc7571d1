// Windows: in a locale of each sort the system has, alternate sorts included, every fast path
// read off LCMapStringW gives exactly the slow path's answer (the keys of the folded texts, ties
// by their folded units): TextCompare of texts and of paths in pieces, and the order of whole
// catalogues, in which the search finds each path at the start of its name's group.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "platform/Locale.h"
#include "platform/Path.h"
#include "support/FastPathChecks.h"

namespace quillmere {
namespace {

struct SystemLocale {
  std::string name;
  GUID sort;
};

// The sort that name's comparisons use, as the system identifies it.
GUID SortOf(const std::wstring& name) {
  NLSVERSIONINFOEX version{};
  version.dwNLSVersionInfoSize = sizeof(version);
  EXPECT_TRUE(::GetNLSVersionEx(COMPARE_STRING, name.c_str(), &version))
      << "no sort for " << testing::PrintToString(name);
  return version.guidCustomVersion;
}

BOOL CALLBACK AddLocale(LPWSTR name, DWORD, LPARAM found) {
  const std::wstring wide(name);
  reinterpret_cast<std::vector<SystemLocale>*>(found)->push_back(
      {std::string(wide.begin(), wide.end()), SortOf(wide)});
  return TRUE;
}

// The locales of the kinds in flags (LOCALE_SPECIFICDATA, LOCALE_ALTERNATE_SORTS, ...).
std::vector<SystemLocale> SystemLocales(DWORD flags) {
  std::vector<SystemLocale> found;
  ::EnumSystemLocalesEx(AddLocale, flags, reinterpret_cast<LPARAM>(&found), nullptr);
  return found;
}

struct SortLess {
  bool operator()(const GUID& x, const GUID& y) const {
    return std::memcmp(&x, &y, sizeof(GUID)) < 0;
  }
};

// One locale of each sort: the first specific locale or alternate sort of it that has a locale
// identifier of its own, and so a Locale (NamedLocale). Locales of one sort compare alike.
std::vector<SystemLocale> OneLocalePerSort() {
  std::vector<SystemLocale> candidates = SystemLocales(LOCALE_SPECIFICDATA);
  for (SystemLocale& alternate : SystemLocales(LOCALE_ALTERNATE_SORTS)) {
    candidates.push_back(alternate);
  }
  std::vector<SystemLocale> chosen;
  std::set<GUID, SortLess> sorts;
  for (const SystemLocale& candidate : candidates) {
    if (platform::NamedLocale(candidate.name) != nullptr && sorts.insert(candidate.sort).second) {
      chosen.push_back(candidate);
    }
  }
  return chosen;
}

TEST(EveryLocaleTest, FastPathsGiveTheSlowPathsAnswers) {
  const std::vector<SystemLocale> locales = OneLocalePerSort();
  for (std::size_t n = 0; n < locales.size(); ++n) {
    const unsigned seed = 20270211 + static_cast<unsigned>(n);
    SCOPED_TRACE("\"" + locales[n].name + "\", seed " + std::to_string(seed));
    test::ExpectFastPathsGiveTheSlowPathsAnswers(*platform::NamedLocale(locales[n].name),
                                                 test::kEveryLocalePieces, seed);
  }
}

// Compressions of three letters whose pairs weigh as their letters do (Corsican "chj" and "ghj",
// Breton "c'h"), cut where two names part: in texts, and as files and folders of a catalogue.
TEST(EveryLocaleTest, CompressionsOfThreeWeighAsOne) {
  struct Parting {
    const char* locale;
    std::u16string_view x;
    std::u16string_view y;
  };
  constexpr Parting kPartings[] = {
      {"co-FR", u"chj", u"chn"}, {"co-FR", u"Ghjz", u"ghn"}, {"br-FR", u"c'hz", u"c'i"}};
  const std::u16string root(1, platform::kPathSeparator);
  for (const Parting& parting : kPartings) {
    SCOPED_TRACE(parting.locale);
    const std::unique_ptr<platform::Locale> locale = platform::NamedLocale(parting.locale);
    ASSERT_NE(locale, nullptr);
    EXPECT_TRUE(test::ComparesAsTheSlowPath(*locale, parting.x, parting.y));
    DriveCatalogue catalogue(*locale);
    for (const std::u16string_view name : {parting.x, parting.y}) {
      catalogue.AddFile(AttributeKey{}, root, name);
    }
    for (const std::u16string_view name : {parting.x, parting.y}) {
      catalogue.AddFile(AttributeKey{}, root + std::u16string(name) + root, u"file");
    }
    test::ExpectSortedAsTheSlowPath(catalogue);
  }
}

// Neutral locales and those without an identifier of their own sort as one checked above.
TEST(EveryLocaleTest, EverySortIsChecked) {
  std::set<GUID, SortLess> checked;
  for (const SystemLocale& locale : OneLocalePerSort()) checked.insert(locale.sort);
  for (const SystemLocale& locale : SystemLocales(LOCALE_ALL)) {
    EXPECT_EQ(checked.count(locale.sort), 1u) << "the sort of \"" << locale.name << "\"";
  }
}

}  // namespace
}  // namespace quillmere
