// A POSIX locale name's modifier as ICU takes it: collation keywords that ICU's collator
// accepts, and the C library's names of scripts and variants as ICU's.
#include "posix/LocaleModifier.h"

#include <unicode/dtptngen.h>
#include <unicode/localebuilder.h>
#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "posix/IcuLocale.h"

namespace quillmere::platform {
namespace {

// The C library's modifiers that name a script or a variant of the locale, as ICU names them
// (glibc's locales: sr_RS@latin, uz_UZ@cyrillic, ks_IN@devanagari, tt_RU@iqtelif, ...).
struct ScriptOrVariant {
  std::string_view modifier;
  const char* script;
  const char* variant;
};

constexpr ScriptOrVariant kScriptsAndVariants[] = {
    {"latin", "Latn", ""},        {"cyrillic", "Cyrl", ""},
    {"devanagari", "Deva", ""},   {"iqtelif", "Latn", ""},  // Tatar's Latin alphabet
    {"valencia", "", "valencia"},
};

// A currency ("de_DE@euro"): nothing for collation, dates or the grouping of digits.
constexpr std::string_view kCurrency = "euro";

void AppendIgnored(std::string& ignored, std::string_view part) {
  if (!ignored.empty()) ignored += ';';
  ignored += part;
}

// For a key it does not know, ICU answers with the very text it was given.
const char* KnownKey(const std::string& key) {
  const char* bcpKey = uloc_toUnicodeLocaleKey(key.c_str());
  return bcpKey == key.c_str() ? nullptr : bcpKey;
}

// UTS #35 gives collation "co" and the keys that begin with "k". The strength ("ks") is the
// program's own: names compare at secondary strength, whatever the locale asks.
bool IsCollationKey(std::string_view bcpKey) {
  return bcpKey == "co" || (bcpKey.front() == 'k' && bcpKey != "ks");
}

// ICU's collator refuses a value it does not know (U_ILLEGAL_ARGUMENT_ERROR) and a keyword it
// no longer supports (U_UNSUPPORTED_ERROR).
bool CollatorOpens(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUCollatorPointer collator(ucol_open(locale.getName(), &status));
  return U_SUCCESS(status);
}

// Whether ICU makes of locale what the program reads of it for use: a collator, or the time's
// patterns and a number format.
bool Opens(const icu::Locale& locale, LocaleUse use) {
  if (use == LocaleUse::Collation) return CollatorOpens(locale);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  const icu::LocalUNumberFormatPointer format(
      unum_open(UNUM_DECIMAL, nullptr, 0, locale.getName(), nullptr, &status));
  return U_SUCCESS(status);
}

// Whether the locale has the collation type ("phonebook"): for one it lacks, ICU gives the
// standard order without a word.
bool HasCollationType(const icu::Locale& locale, const char* type) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUEnumerationPointer types(
      ucol_getKeywordValuesForLocale("collation", locale.getBaseName(), false, &status));
  while (U_SUCCESS(status)) {
    const char* each = uenum_next(types.getAlias(), nullptr, &status);
    if (each == nullptr) return false;
    if (std::strcmp(each, type) == 0) return true;
  }
  return false;
}

// locale with the keyword "key=value" as ICU's collator takes it, or nothing when it does not.
std::optional<icu::Locale> WithCollationKeyword(const icu::Locale& locale, std::string_view item) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string key(item.substr(0, equals));
  const std::string value(item.substr(equals + 1));
  const char* bcpKey = KnownKey(key);
  if (bcpKey == nullptr || !IsCollationKey(bcpKey)) return std::nullopt;
  const char* bcpType = uloc_toUnicodeLocaleType(bcpKey, value.c_str());
  if (bcpType == nullptr) return std::nullopt;
  // The collator reads keywords in ICU's own spelling ("colnumeric=yes") alone, not "kn=true".
  const char* type = uloc_toLegacyType(bcpKey, bcpType);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale with(locale);
  with.setKeywordValue(uloc_toLegacyKey(bcpKey), type, status);
  if (U_FAILURE(status) || !CollatorOpens(with)) return std::nullopt;
  if (std::strcmp(bcpKey, "co") == 0 && !HasCollationType(locale, type)) return std::nullopt;
  return with;
}

// The keywords of modifier, ";" between them, that ICU's collator takes, added to id.
ModifiedLocale WithCollationKeywords(const std::string& id, std::string_view modifier) {
  icu::Locale locale(id.c_str());
  std::string ignored;
  for (std::size_t start = 0; start <= modifier.size();) {
    const std::size_t end = std::min(modifier.find(';', start), modifier.size());
    const std::string_view item = modifier.substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    if (std::optional<icu::Locale> with = WithCollationKeyword(locale, item)) {
      locale = *with;
    } else {
      AppendIgnored(ignored, item);
    }
  }
  return {locale.getName(), ignored};
}

// name in the script or variant that modifier names, where ICU has data for it.
std::optional<std::string> InScriptOrVariant(std::string_view name, std::string_view modifier) {
  const auto entry =
      std::find_if(std::begin(kScriptsAndVariants), std::end(kScriptsAndVariants),
                   [modifier](const ScriptOrVariant& each) { return each.modifier == modifier; });
  if (entry == std::end(kScriptsAndVariants)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::LocaleBuilder()
                                 .setLocale(icu::Locale(std::string(name).c_str()))
                                 .setScript(entry->script)
                                 .setVariant(entry->variant)
                                 .build(status);
  // A language in a script ICU has no data for falls back to the root, not to the language.
  if (U_FAILURE(status) || !IcuKnowsLocale(locale.getName())) return std::nullopt;
  return locale.getName();
}

}  // namespace

ModifiedLocale WithoutRefusedKeywords(const std::string& id, LocaleUse use) {
  const icu::Locale locale(id.c_str());
  const std::string name = locale.getName();
  const std::string base = locale.getBaseName();
  if (name == base || Opens(locale, use)) return {id, {}};
  return {base, name.substr(std::min(name.find('@') + 1, name.size()))};
}

ModifiedLocale ApplyModifier(std::string_view name, const std::string& id,
                             std::string_view modifier, LocaleUse use) {
  if (modifier.empty() || modifier == kCurrency) return {id, {}};
  if (modifier.find('=') != std::string_view::npos) {
    if (use == LocaleUse::Collation) return WithCollationKeywords(id, modifier);
    return {id, {}};
  }
  if (std::optional<std::string> inScript = InScriptOrVariant(name, modifier)) {
    return {*inScript, {}};
  }
  return {id, std::string(modifier)};
}

}  // namespace quillmere::platform
