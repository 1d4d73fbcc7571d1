// Reading the text and tree fuzzers' input and choosing its locale.
#include "TextsInput.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "FuzzReport.h"
#include "platform/Utf.h"

namespace quillmere::fuzz {
namespace {

// Locales whose collations differ in what the fast paths must get right: Turkish and
// Azerbaijani I, contractions, expansions, scripts of their own, the root, and the settings of
// BCP 47's "-u-" keys that change what the fast paths see.
constexpr std::string_view kFallbackLocales[] = {"tr-TR",
                                                 "az-AZ",
                                                 "da-DK",
                                                 "cs-CZ",
                                                 "sv-SE",
                                                 "fi-FI",
                                                 "el-GR",
                                                 "ja-JP",
                                                 "th-TH",
                                                 "de-DE",
                                                 "lt-LT",
                                                 "en-US",
                                                 "und",
                                                 "en-US-u-ka-shifted",
                                                 "en-US-u-kf-upper",
                                                 "en-US-u-kn",
                                                 "en-US-u-kr-grek-latn"};

// Locales are slow to make (collation tables, month names), so each is made once; mutated
// names could make ever more, so the cache starts again when it holds this many.
constexpr std::size_t kMostCachedLocales = 64;

// The locale of that name, or null when the system does not know it.
const platform::Locale* CachedLocale(const std::string& name) {
  static std::map<std::string, std::unique_ptr<platform::Locale>> cache;
  if (const auto found = cache.find(name); found != cache.end()) return found->second.get();
  std::unique_ptr<platform::Locale> locale = platform::NamedLocale(name);
  if (locale == nullptr) return nullptr;
  if (cache.size() == kMostCachedLocales) cache.clear();
  return cache.emplace(name, std::move(locale)).first->second.get();
}

// The text up to the first line break (all of it when there is none); rest goes on after it.
std::string_view NextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

}  // namespace

TextsInput ReadTextsInput(const std::uint8_t* data, std::size_t size, std::size_t mostTexts) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  TextsInput input;
  input.localeLine = NextLine(rest);
  input.localeName = input.localeLine;
  input.locale = CachedLocale(input.localeName);
  if (input.locale == nullptr) {
    const std::size_t pick =
        std::hash<std::string>{}(input.localeLine) % std::size(kFallbackLocales);
    input.localeName = kFallbackLocales[pick];
    input.locale = CachedLocale(input.localeName);
    if (input.locale == nullptr) Fail(input, "The system knows no such locale.");
  }
  while (!rest.empty() && input.texts.size() < mostTexts) {
    input.texts.push_back(platform::FromUtf8(NextLine(rest)));
  }
  return input;
}

void Fail(const TextsInput& input, const std::string& what) {
  std::string report = "Locale line " + Describe(platform::FromUtf8(input.localeLine)) +
                       ", locale " + input.localeName + "\n";
  for (std::size_t i = 0; i < input.texts.size(); ++i) {
    report += "line " + std::to_string(i + 2) + ": " + Describe(input.texts[i]) + "\n";
  }
  Fail(report + what);
}

}  // namespace quillmere::fuzz
