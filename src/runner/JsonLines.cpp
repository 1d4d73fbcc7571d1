// Outcomes and counts as JSON objects, made and escaped by nlohmann/json.
#include "runner/JsonLines.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "output/CivilDays.h"
#include "output/NameText.h"
#include "platform/Utf.h"

namespace quillmere {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kFourDigitYears = 9999;

const char* KindName(OutcomeKind kind) {
  switch (kind) {
    case OutcomeKind::OnlyOnA:
      return "only-on-a";
    case OutcomeKind::OnlyOnB:
      return "only-on-b";
    case OutcomeKind::Different:
      return "different";
    case OutcomeKind::Identical:
      return "identical";
  }
  // Reached only by a value that is none of the four enumerators.
  return "";
}

// One drive's file: null where the drive has none, and null times where they were not read.
Json SideOf(const AttributeKey* key, const platform::UtcOffset& offset) {
  // Becomes a JSON null, so "a" and "b" are present in every outcome, even for a file that only
  // one drive has.
  if (key == nullptr) return nullptr;
  Json side;
  side["size"] = key->Size;
  // A default Json is null. The size is given even when the times were not read.
  side["creationTime"] = key->Unread ? Json() : Json(IsoUtcText(key->Created, offset));
  side["lastWriteTime"] = key->Unread ? Json() : Json(IsoUtcText(key->Written, offset));
  return side;
}

// The names, as the sides' objects give them, of the attributes a different file differs in.
Json DifferencesOf(unsigned differences) {
  // Json::array() makes an empty set of differences print as [], where a default Json would print
  // null.
  Json names = Json::array();
  if (differences & kSizeDiffers) names.push_back("size");
  if (differences & kCreationTimeDiffers) names.push_back("creationTime");
  if (differences & kLastWriteTimeDiffers) names.push_back("lastWriteTime");
  if (differences & kContentDiffers) names.push_back("content");
  return names;
}

}  // namespace

std::string IsoUtcText(const KeyTime& local, const platform::UtcOffset& offset) {
  // The offset is local time minus UTC, so it is subtracted: 03:30 local at two hours ahead loses
  // 7200 seconds and gives 01:30.
  const std::int64_t seconds = SecondsOf(local) - offset.Ticks / platform::kTicksPerSecond;
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t ofDay = seconds % kSecondsPerDay;
  // Division truncates toward zero, so a time before day 0 leaves a negative remainder. For -1
  // second, days is 0 and ofDay -1; borrowing a day gives day -1 and 86399, which is 23:59:59.
  if (ofDay < 0) {
    ofDay += kSecondsPerDay;
    --days;
  }
  const CivilDate date = CivilFromDays(days);
  const bool plain = date.Year >= 0 && date.Year <= kFourDigitYears;
  char text[64];
  // The width of 6 in the second format includes the sign: year 10000 gives "+10000" and year -5
  // gives "-00005". The first pads year 44 to "0044". The casts make the arguments match %lld,
  // which a variadic call doesn't check.
  std::snprintf(
      text, sizeof text,
      plain ? "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ" : "%+06lld-%02u-%02uT%02lld:%02lld:%02lldZ",
      static_cast<long long>(date.Year), date.Month, date.Day, static_cast<long long>(ofDay / 3600),
      static_cast<long long>(ofDay / 60 % 60), static_cast<long long>(ofDay % 60));
  return text;
}

void JsonLines::Comparison(const std::vector<std::u16string>& folders,
                           const std::vector<std::u16string>& options) {
  Json line;
  line["kind"] = "comparison";
  line["version"] = QUILLMERE_VERSION;
  // at() throws when fewer than two folders are given, so the caller must pass both.
  line["a"] = platform::ToUtf8(EscapedName(folders.at(0)));
  line["b"] = platform::ToUtf8(EscapedName(folders.at(1)));
  Json given = Json::array();
  // The options are not escaped here because OptionsInForce already escapes their values; a second
  // pass could alter them.
  for (const std::u16string& option : options) given.push_back(platform::ToUtf8(option));
  line["options"] = given;
  // dump() without an indent puts the object on one line and escapes line breaks inside strings,
  // which keeps one object to a line. The ordered type prints keys in the order they were
  // assigned.
  console_.PrintUtf8(line.dump());
}

void JsonLines::Outcome(OutcomeKind kind, const DriveCatalogue& named, std::int32_t k,
                        const AttributeKey* a, const AttributeKey* b, unsigned differences) {
  Json line;
  line["kind"] = KindName(kind);
  line["path"] = platform::ToUtf8(EscapedName(named.RelativePath(k)));
  line["a"] = SideOf(a, offset_);
  line["b"] = SideOf(b, offset_);
  // Outcomes of other kinds have no "differs" key at all, so a reader must not expect an empty
  // list there.
  if (kind == OutcomeKind::Different) line["differs"] = DifferencesOf(differences);
  console_.PrintUtf8(line.dump());
}

void JsonLines::Unreadable(std::u16string_view item, std::u16string_view text) {
  // "A:" followed by a path is split into side "A" and the rest; an item without a colon in second
  // place keeps its whole text as the path, with an empty side.
  const bool onDrive = item.size() >= 2 && item[1] == u':';
  Json line;
  line["kind"] = "unreadable";
  line["side"] = onDrive ? platform::ToUtf8(item.substr(0, 1)) : std::string();
  line["path"] = platform::ToUtf8(EscapedName(onDrive ? item.substr(2) : item));
  line["error"] = platform::ToUtf8(text);
  console_.PrintUtf8(line.dump());
}

void JsonLines::DriveGone(std::u16string_view letter, std::u16string_view message) {
  Json line;
  line["kind"] = "drive-gone";
  line["side"] = platform::ToUtf8(letter);
  line["message"] = platform::ToUtf8(message);
  console_.PrintUtf8(line.dump());
}

void JsonLines::Summary(const MatchCounts& counts, std::int64_t unreadable) {
  Json line;
  line["kind"] = "summary";
  // Identical and different files exist on both drives and count once for each. With 5 identical,
  // 2 different, 1 only on A and 3 only on B, A has 8 files and B has 10.
  line["filesOnA"] = counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnACount;
  line["filesOnB"] = counts.IdenticalCount + counts.DifferentCount + counts.OnlyOnBCount;
  line["identical"] = counts.IdenticalCount;
  line["different"] = counts.DifferentCount;
  line["onlyOnA"] = counts.OnlyOnACount;
  line["onlyOnB"] = counts.OnlyOnBCount;
  line["unreadable"] = unreadable;
  console_.PrintUtf8(line.dump());
}

}  // namespace quillmere
