// Linux: which ICU locales the environment chooses, and the C locale behaving as English.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/posix/IcuLocale.h"

namespace quillmere::platform {
namespace {

using Variables = std::map<std::string, std::string>;

// Stands in for getenv, so the tests need not change the real environment. As with getenv, an
// unset variable gives a null pointer and one set to nothing gives "", a difference the empty
// LC_ALL row relies on. The pointers reach into the map, which outlives the call.
IcuLocaleIds IdsFrom(const Variables& variables) {
  return IcuLocaleIdsFrom([&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

struct EnvironmentCase {
  const char* name;
  Variables variables;
  IcuLocaleIds expected;
};

TEST(LocaleEnvironmentTest, ChoosesEachCategorysLocaleAsTheCLibraryWould) {
  const IcuLocaleIds english{"en_US", "en_US", "en_US"};
  const IcuLocaleIds german{"de_DE", "de_DE", "de_DE"};
  // LC_ALL wins over the category's own variable, which wins over LANG. Expected ids stand in the
  // order collation, time, numeric, so LC_COLLATE=da_DK.UTF-8 shows up first, as da_DK with its
  // encoding cut off. C, POSIX and a language that ICU does not know all end at en_US.
  const EnvironmentCase cases[] = {
      {"nothing set", {}, english},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, english},
      {"POSIX", {{"LANG", "POSIX"}}, english},
      {"LC_ALL=C over LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, english},
      {"LANG", {{"LANG", "de_DE.UTF-8"}}, german},
      {"modifier dropped", {{"LANG", "de_DE.UTF-8@euro"}}, german},
      {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, german},
      {"categories over LANG",
       {{"LANG", "de_DE.UTF-8"},
        {"LC_COLLATE", "da_DK.UTF-8"},
        {"LC_TIME", "fi_FI.UTF-8"},
        {"LC_NUMERIC", "en_IN"}},
       {"da_DK", "fi_FI", "en_IN"}},
      {"LC_ALL over categories",
       {{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_COLLATE", "da_DK.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
       {"cs_CZ", "cs_CZ", "cs_CZ"}},
      {"language unknown to ICU", {{"LANG", "zz_ZZ.UTF-8"}}, english},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const IcuLocaleIds ids = IdsFrom(row.variables);
    // Each category is compared by itself, so a failure tells which of the three went wrong.
    EXPECT_EQ(ids.collation, row.expected.collation);
    EXPECT_EQ(ids.time, row.expected.time);
    EXPECT_EQ(ids.numeric, row.expected.numeric);
  }
}

// ICU's own reading of C is en_US_POSIX: case-sensitive code-point order, no digit grouping.
TEST(LocaleEnvironmentTest, CLocaleComparesGroupsAndNamesMonthsAsEnglish) {
  const auto locale = MakeIcuLocale(IdsFrom({{"LC_ALL", "C"}}));
  EXPECT_EQ(TextCompare(*locale, u"a", u"A"), 0);
  // Code-point order would put B (0x42) before a (0x61), so this fails if C is read as
  // en_US_POSIX.
  EXPECT_LT(TextCompare(*locale, u"a", u"B"), 0);
  EXPECT_EQ(locale->AbbreviatedMonthName(3), u"Mar");
  const DigitGrouping grouping = locale->Grouping();
  EXPECT_EQ(grouping.separator, u",");
  // Three and three means that 1234567 is grouped as 1,234,567.
  EXPECT_EQ(grouping.firstGroup, 3);
  EXPECT_EQ(grouping.repeatGroup, 3);
}

}  // namespace
}  // namespace quillmere::platform
