// Locale on Linux: ICU locales, chosen from the environment as the C library would choose
// its own, except that C and POSIX mean English (United States).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Locale.h"

namespace quillmere::platform {

// A part of a locale setting that was not understood, and the ICU locale id used instead.
struct LocaleNote {
  std::string variable;  // "LC_COLLATE"
  std::string value;     // "en_US.UTF-8@colFoo=bar"
  std::string ignored;   // "colFoo=bar"
  std::string used;      // "en_US"
  bool operator==(const LocaleNote&) const = default;
};

// ICU locale ids ("de_DE", "sv_SE@colnumeric=yes") for the parts of Locale, one per POSIX
// category, and what of their settings was not understood, each part once.
struct IcuLocaleIds {
  std::string collation;               // LC_COLLATE
  std::string time;                    // LC_TIME: month names, time separator
  std::string numeric;                 // LC_NUMERIC: digit grouping
  std::vector<LocaleNote> notes = {};  // ids given as three strings alone have none
  bool operator==(const IcuLocaleIds&) const = default;
};

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// LC_ALL, then the category's variable, then LANG, as POSIX orders them; the encoding is
// dropped, and the modifier read as LocaleModifier.h says. C, POSIX, nothing set, and
// languages ICU has no data for give en_US.
IcuLocaleIds IcuLocaleIdsFrom(const EnvironmentLookup& environment);

// The ids of the user's environment, read once.
const IcuLocaleIds& UserIcuLocaleIds();

// Whether ICU has data for the locale id or at least for its language.
bool IcuKnowsLocale(const char* id);

std::unique_ptr<Locale> MakeIcuLocale(const IcuLocaleIds& ids);

}  // namespace quillmere::platform
