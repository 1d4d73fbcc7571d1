// Which ICU locales the environment chooses for collation, dates and numbers.
#include <unicode/ures.h>

#include <initializer_list>
#include <string_view>

#include "posix/IcuLocale.h"

namespace quillmere::platform {
namespace {

constexpr char kEnglishUnitedStates[] = "en_US";

// An empty value counts as unset.
std::string_view Setting(const EnvironmentLookup& environment, const char* category) {
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = environment(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// "de_DE.UTF-8@euro" becomes "de_DE". ICU's own mapping of C and POSIX is en_US_POSIX, whose
// collation is code-point order, letter case included, and whose numbers have no grouping.
std::string IcuIdOf(std::string_view posixName) {
  const std::string id(posixName.substr(0, posixName.find_first_of(".@")));
  if (id.empty() || id == "C" || id == "POSIX" || !IcuKnowsLocale(id.c_str()))
    return kEnglishUnitedStates;
  return id;
}

}  // namespace

IcuLocaleIds IcuLocaleIdsFrom(const EnvironmentLookup& environment) {
  return {IcuIdOf(Setting(environment, "LC_COLLATE")), IcuIdOf(Setting(environment, "LC_TIME")),
          IcuIdOf(Setting(environment, "LC_NUMERIC"))};
}

bool IcuKnowsLocale(const char* id) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, id, &status));
  // Without data for the locale or its language ICU answers from the default locale or the
  // root, and says so.
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

}  // namespace quillmere::platform
