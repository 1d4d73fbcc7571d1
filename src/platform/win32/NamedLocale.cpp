// NamedLocale on Windows, on its own so that only the programs that ask for a locale by name
// import LocaleNameToLCID.
#include "win32/LcidLocale.h"

namespace quillmere::platform {

std::unique_ptr<Locale> NamedLocale(std::string_view name) {
  const std::wstring wideName(name.begin(), name.end());
  const LCID lcid = ::LocaleNameToLCID(wideName.c_str(), 0);
  // Windows 10 answers LOCALE_CUSTOM_UNSPECIFIED for names it has no identifier of its own for.
  if (lcid == 0 || lcid == LOCALE_CUSTOM_UNSPECIFIED) return nullptr;
  return std::make_unique<LcidLocale>(lcid);
}

}  // namespace quillmere::platform
