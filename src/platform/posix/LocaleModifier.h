// The modifier of a POSIX locale name (what follows "@") read as ICU can take it.
#pragma once

#include <string>
#include <string_view>

namespace quillmere::platform {

// Which category a locale name is read for: only collation takes keywords.
enum class LocaleUse { Collation, TimeOrNumbers };

struct ModifiedLocale {
  std::string id;       // the ICU locale id, with what was understood of the modifier
  std::string ignored;  // the parts of the modifier that were not, ";" between them
};

// id, ICU's locale for name ("sr_RS", "en_US" for C), as modifier changes it:
//  - keywords ("colNumeric=yes;colCaseFirst=upper", "kn=true"): each that ICU's collator takes
//    for the locale joins a collation's id, in ICU's spelling ("en_US@colnumeric=yes"); dates
//    and numbers take none, and leave them aside;
//  - the C library's names of a script or variant ("latin", "cyrillic", "valencia"): ICU's
//    script or variant ("sr_Latn_RS", "ca_ES_VALENCIA"), where ICU has data for the language
//    in that script;
//  - "euro", a currency, means nothing here.
// Everything else is ignored.
ModifiedLocale ApplyModifier(std::string_view name, const std::string& id,
                             std::string_view modifier, LocaleUse use);

// id as it stands where ICU makes what use needs of it; otherwise id without its keywords, which
// are ignored (a language tag's "-u-" keys reach ICU unchecked: "en-US-u-kf-upja").
ModifiedLocale WithoutRefusedKeywords(const std::string& id, LocaleUse use);

}  // namespace quillmere::platform
