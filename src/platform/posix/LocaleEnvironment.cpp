// Which ICU locales the environment chooses for collation, dates and numbers, and what of its
// settings was not understood.
#include <unicode/ures.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/LocaleNotes.h"
#include "platform/Utf.h"
#include "posix/IcuLocale.h"
#include "posix/LocaleModifier.h"

namespace quillmere::platform {
namespace {

constexpr char kEnglishUnitedStates[] = "en_US";

// The variable that sets a category, and its value; no variable when none does.
struct Setting {
  const char* variable = nullptr;
  std::string_view value;
};

// An empty value counts as unset.
Setting SettingOf(const EnvironmentLookup& environment, const char* category) {
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = environment(name);
    if (value != nullptr && *value != '\0') return {name, value};
  }
  return {};
}

// "de_DE" for a name without its encoding and modifier. ICU's own mapping of C and POSIX is
// en_US_POSIX, whose collation is code-point order, letter case included, and whose numbers
// have no grouping.
std::string IcuIdOfName(std::string_view name) {
  const std::string id(name);
  if (id.empty() || id == "C" || id == "POSIX" || !IcuKnowsLocale(id.c_str()))
    return kEnglishUnitedStates;
  return id;
}

// What of setting was not understood, unless notes hold it already; used is what stands instead.
void AddNote(const Setting& setting, const ModifiedLocale& used, std::vector<LocaleNote>& notes) {
  if (used.ignored.empty()) return;
  LocaleNote note{setting.variable, std::string(setting.value), used.ignored, used.id};
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

// The id for "language_TERRITORY.encoding@modifier" or a language tag; what of either was not
// understood joins notes.
std::string IcuIdOf(const Setting& setting, LocaleUse use, std::vector<LocaleNote>& notes) {
  const std::string_view value = setting.value;
  const std::string_view name = value.substr(0, value.find_first_of(".@"));
  ModifiedLocale modified{IcuIdOfName(name), {}};
  const std::size_t at = value.find('@');
  if (at != std::string_view::npos) {
    modified = ApplyModifier(name, modified.id, value.substr(at + 1), use);
    AddNote(setting, modified, notes);
  }
  ModifiedLocale checked = WithoutRefusedKeywords(modified.id, use);
  AddNote(setting, checked, notes);
  return std::move(checked.id);
}

std::string NoteText(const LocaleNote& note) {
  return note.variable + "=" + note.value + ": the locale's \"" + note.ignored +
         "\" is not understood; " + note.used + " is used instead";
}

}  // namespace

IcuLocaleIds IcuLocaleIdsFrom(const EnvironmentLookup& environment) {
  IcuLocaleIds ids;
  ids.collation = IcuIdOf(SettingOf(environment, "LC_COLLATE"), LocaleUse::Collation, ids.notes);
  ids.time = IcuIdOf(SettingOf(environment, "LC_TIME"), LocaleUse::TimeOrNumbers, ids.notes);
  ids.numeric = IcuIdOf(SettingOf(environment, "LC_NUMERIC"), LocaleUse::TimeOrNumbers, ids.notes);
  return ids;
}

const IcuLocaleIds& UserIcuLocaleIds() {
  static const IcuLocaleIds ids = IcuLocaleIdsFrom(::getenv);
  return ids;
}

std::vector<std::u16string> UserLocaleNotes() {
  std::vector<std::u16string> lines;
  for (const LocaleNote& note : UserIcuLocaleIds().notes) lines.push_back(FromUtf8(NoteText(note)));
  return lines;
}

bool IcuKnowsLocale(const char* id) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, id, &status));
  // Without data for the locale or its language ICU answers from the default locale or the
  // root, and says so.
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

}  // namespace quillmere::platform
