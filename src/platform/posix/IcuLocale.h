// Locale on Linux: ICU locales, chosen from the environment as the C library would choose
// its own, except that C and POSIX mean English (United States).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Locale.h"

namespace quillmere::platform {

// ICU locale ids ("de_DE") for the parts of Locale, one per POSIX category.
struct IcuLocaleIds {
  std::string collation;  // LC_COLLATE
  std::string time;       // LC_TIME: month names, time separator
  std::string numeric;    // LC_NUMERIC: digit grouping
  bool operator==(const IcuLocaleIds&) const = default;
};

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// LC_ALL, then the category's variable, then LANG, as POSIX orders them; the encoding and
// modifier are dropped. C, POSIX, nothing set, and languages ICU has no data for give en_US.
IcuLocaleIds IcuLocaleIdsFrom(const EnvironmentLookup& environment);

// Whether ICU has data for the locale id or at least for its language.
bool IcuKnowsLocale(const char* id);

std::unique_ptr<Locale> MakeIcuLocale(const IcuLocaleIds& ids);

}  // namespace quillmere::platform
