// Linux: which ICU locales the environment chooses, what of their modifiers is taken and what
// is noted, and the C locale behaving as English.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "platform/posix/IcuLocale.h"

namespace quillmere::platform {

// A failure shows the ids and notes as text.
static void PrintTo(const IcuLocaleIds& ids, std::ostream* out) {
  *out << "{" << ids.collation << ", " << ids.time << ", " << ids.numeric;
  // A row without notes prints just its three ids, as {en_US, en_US, en_US}. A note adds the
  // variable with its full value, the part passed over and the id taken instead, as
  // {LANG=en_US@zz=yes: zz=yes -> en_US}.
  for (const LocaleNote& note : ids.notes) {
    *out << ", {" << note.variable << "=" << note.value << ": " << note.ignored << " -> "
         << note.used << "}";
  }
  *out << "}";
}

namespace {

using Variables = std::map<std::string, std::string>;

// Runs the choice of locales against a map in place of the process environment, so that a row
// neither depends on the machine's settings nor changes them for later tests.
IcuLocaleIds IdsFrom(const Variables& variables) {
  return IcuLocaleIdsFrom([&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    // Answers as getenv does: null for a variable that is not set, "" for one set to nothing. The
    // row with an empty LC_ALL needs that difference. The pointer leads into the map's own string,
    // which the caller keeps alive throughout the call.
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

// One row of either table below. An expected value written with three ids has no notes, so such a
// row also demands that nothing was noted.
struct EnvironmentCase {
  const char* name;
  Variables variables;
  IcuLocaleIds expected;
};

// LC_ALL goes before the category's own variable, that before LANG, and English is what remains.
// LC_ALL=C over a German LANG gives English, since C is a choice and not an absence. Where only
// LC_COLLATE, LC_TIME and LC_NUMERIC differ, each id follows its own variable.
TEST(LocaleEnvironmentTest, ChoosesEachCategorysLocaleAsTheCLibraryWould) {
  const IcuLocaleIds english{"en_US", "en_US", "en_US"};
  const IcuLocaleIds german{"de_DE", "de_DE", "de_DE"};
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
    EXPECT_EQ(ids.collation, row.expected.collation);
    EXPECT_EQ(ids.time, row.expected.time);
    EXPECT_EQ(ids.numeric, row.expected.numeric);
    // Empty in each row here: both the dropped "@euro" and the fallback from zz_ZZ to en_US happen
    // without a note.
    EXPECT_EQ(ids.notes, row.expected.notes);
  }
}

// Collation keywords end up in the collation id, lowercased and sorted by key:
// colNumeric=yes;colCaseFirst=upper becomes colcasefirst=upper;colnumeric=yes. Modifiers that name
// a script or variant change all three ids. What is not understood is left out of the id and
// noted.
TEST(LocaleEnvironmentTest, TakesTheModifiersIcuUnderstandsAndNotesTheRest) {
  const IcuLocaleIds english{"en_US", "en_US", "en_US"};
  // Keywords name collation settings; dates and numbers leave them aside.
  const auto collation = [](const char* id) { return IcuLocaleIds{id, "en_US", "en_US"}; };
  // The part of LANG=value not understood, with the collation id used instead.
  const auto ignored = [](const char* value, const char* part, const char* id) {
    // The inner braces are a single note, the outer ones the list of notes. In the mixed row the
    // part is "colFoo=bar;latin", while the id keeps colnumeric=yes: one bad keyword does not cost
    // the good ones.
    return IcuLocaleIds{id, "en_US", "en_US", {{"LANG", value, part, id}}};
  };
  // A script belongs to the locale itself, so dates and numbers follow it too: sr_RS@latin gives
  // sr_Latn_RS three times.
  const auto script = [](const char* id) { return IcuLocaleIds{id, id, id}; };
  // A bad keyword in LC_TIME alone goes unnoted, as keywords matter to collation only, yet the
  // bare "@bar" there is noted. A language tag can fail for one use and stand for another: kf-upja
  // costs the collation its tag, nu-bogus costs dates and numbers theirs, with a single note
  // either way.
  const EnvironmentCase cases[] = {
      {"keyword",
       {{"LANG", "en_US.UTF-8@colAlternate=shifted"}},
       collation("en_US@colalternate=shifted")},
      {"keywords",
       {{"LANG", "en_US.UTF-8@colNumeric=yes;colCaseFirst=upper"}},
       collation("en_US@colcasefirst=upper;colnumeric=yes")},
      {"BCP 47 keys and types",
       {{"LANG", "en_US.UTF-8@kn=true;ka=shifted"}},
       collation("en_US@colalternate=shifted;colnumeric=yes")},
      {"collation type the locale has",
       {{"LANG", "de_DE.UTF-8@collation=phonebook"}},
       {"de_DE@collation=phonebook", "de_DE", "de_DE"}},
      {"keyword on C", {{"LANG", "C.UTF-8@colNumeric=yes"}}, collation("en_US@colnumeric=yes")},
      {"keyword from LC_COLLATE",
       {{"LC_COLLATE", "en_US.UTF-8@colFoo=bar"}},
       {"en_US",
        "en_US",
        "en_US",
        {{"LC_COLLATE", "en_US.UTF-8@colFoo=bar", "colFoo=bar", "en_US"}}}},
      {"keyword in LC_TIME alone", {{"LC_TIME", "en_US.UTF-8@colFoo=bar"}}, english},
      {"unknown key", {{"LANG", "en_US@zz=yes"}}, ignored("en_US@zz=yes", "zz=yes", "en_US")},
      {"unknown value",
       {{"LANG", "en_US@colAlternate=bogus"}},
       ignored("en_US@colAlternate=bogus", "colAlternate=bogus", "en_US")},
      {"collation type the locale lacks",
       {{"LANG", "en_US@collation=phonebook"}},
       ignored("en_US@collation=phonebook", "collation=phonebook", "en_US")},
      {"keyword ICU no longer supports",
       {{"LANG", "en_US@colHiraganaQuaternary=yes"}},
       ignored("en_US@colHiraganaQuaternary=yes", "colHiraganaQuaternary=yes", "en_US")},
      {"not a collation keyword",
       {{"LANG", "en_US@calendar=buddhist"}},
       ignored("en_US@calendar=buddhist", "calendar=buddhist", "en_US")},
      {"strength, the program's own",
       {{"LANG", "en_US@colStrength=primary"}},
       ignored("en_US@colStrength=primary", "colStrength=primary", "en_US")},
      {"some understood, some not",
       {{"LANG", "en_US.UTF-8@colNumeric=yes;colFoo=bar;latin"}},
       ignored("en_US.UTF-8@colNumeric=yes;colFoo=bar;latin", "colFoo=bar;latin",
               "en_US@colnumeric=yes")},
      {"Serbian in Latin", {{"LANG", "sr_RS.UTF-8@latin"}}, script("sr_Latn_RS")},
      {"Uzbek in Cyrillic", {{"LANG", "uz_UZ.UTF-8@cyrillic"}}, script("uz_Cyrl_UZ")},
      {"Kashmiri in Devanagari", {{"LANG", "ks_IN@devanagari"}}, script("ks_Deva_IN")},
      {"Sindhi in Devanagari", {{"LANG", "sd_IN@devanagari"}}, script("sd_Deva_IN")},
      {"Valencian", {{"LANG", "ca_ES.UTF-8@valencia"}}, script("ca_ES_VALENCIA")},
      {"a script ICU has no data for in the language, said once",
       {{"LANG", "de_DE.UTF-8@cyrillic"}},
       {"de_DE", "de_DE", "de_DE", {{"LANG", "de_DE.UTF-8@cyrillic", "cyrillic", "de_DE"}}}},
      {"a modifier of the C library that ICU has no counterpart for",
       {{"LANG", "gez_ER.UTF-8@abegede"}},
       {"en_US", "en_US", "en_US", {{"LANG", "gez_ER.UTF-8@abegede", "abegede", "en_US"}}}},
      {"each category's own note",
       {{"LC_COLLATE", "de_DE@foo"}, {"LC_TIME", "fi_FI@bar"}},
       {"de_DE",
        "fi_FI",
        "en_US",
        {{"LC_COLLATE", "de_DE@foo", "foo", "de_DE"}, {"LC_TIME", "fi_FI@bar", "bar", "fi_FI"}}}},
      {"empty modifier", {{"LANG", "de_DE.UTF-8@"}}, {"de_DE", "de_DE", "de_DE"}},
      {"language tag taken as it stands",
       {{"LANG", "en-US-u-ka-shifted"}},
       {"en-US-u-ka-shifted", "en-US-u-ka-shifted", "en-US-u-ka-shifted"}},
      {"language tag whose collation value the collator refuses",
       {{"LC_ALL", "en-US-u-kf-upja"}},
       {"en_US",
        "en-US-u-kf-upja",
        "en-US-u-kf-upja",
        {{"LC_ALL", "en-US-u-kf-upja", "colcasefirst=upja", "en_US"}}}},
      {"language tag whose numbers ICU has no patterns for",
       {{"LC_ALL", "de-DE-u-nu-bogus"}},
       {"de-DE-u-nu-bogus",
        "de_DE",
        "de_DE",
        {{"LC_ALL", "de-DE-u-nu-bogus", "numbers=bogus", "de_DE"}}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Compares ids and notes together; on a mismatch PrintTo shows both sides.
    EXPECT_EQ(IdsFrom(row.variables), row.expected);
  }
}

// With shifted punctuation, "-" weighs nothing before the last level: "a-b" and "ab" have one
// sort key, and "a-c" follows "ab".
TEST(LocaleEnvironmentTest, TheCollatorHonoursTheModifiersKeywords) {
  const auto plain = MakeIcuLocale(IdsFrom({{"LANG", "en_US.UTF-8"}}));
  // Differs from plain in the modifier alone, so a different result below comes from the keyword
  // having reached the collator.
  const auto shifted = MakeIcuLocale(IdsFrom({{"LANG", "en_US.UTF-8@colAlternate=shifted"}}));
  // Both buffers start empty for each key, so nothing carries over from one text to the next;
  // folded is scratch space and is dropped.
  const auto keyOf = [](const Locale& locale, std::u16string_view text) {
    std::string key;
    std::u16string folded;
    MakeSortKey(locale, text, key, folded);
    return key;
  };
  EXPECT_NE(keyOf(*plain, u"a-b"), keyOf(*plain, u"ab"));
  EXPECT_EQ(keyOf(*shifted, u"a-b"), keyOf(*shifted, u"ab"));
  // Unshifted, the second characters decide: "-" sorts before "b".
  EXPECT_LT(TextCompare(*plain, u"a-c", u"ab"), 0);
  // Shifted, the texts compare as "ac" and "ab", and "c" follows "b".
  EXPECT_GT(TextCompare(*shifted, u"a-c", u"ab"), 0);
}

// ICU's own reading of C is en_US_POSIX: case-sensitive code-point order, no digit grouping.
TEST(LocaleEnvironmentTest, CLocaleComparesGroupsAndNamesMonthsAsEnglish) {
  const auto locale = MakeIcuLocale(IdsFrom({{"LC_ALL", "C"}}));
  EXPECT_EQ(TextCompare(*locale, u"a", u"A"), 0);
  // Tells English from code-point order, where "B" (0x42) would come before "a" (0x61).
  EXPECT_LT(TextCompare(*locale, u"a", u"B"), 0);
  // Months count from 1, so 3 is March.
  EXPECT_EQ(locale->AbbreviatedMonthName(3), u"Mar");
  const DigitGrouping grouping = locale->Grouping();
  EXPECT_EQ(grouping.separator, u",");
  // The group nearest the units, then the size repeated to its left: 1234567 reads 1,234,567.
  EXPECT_EQ(grouping.firstGroup, 3);
  EXPECT_EQ(grouping.repeatGroup, 3);
}

}  // namespace
}  // namespace quillmere::platform
