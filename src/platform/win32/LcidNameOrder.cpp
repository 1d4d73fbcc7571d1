// The checks that let LCMapStringW's keys order whole paths by their folder tree, and the first
// sections of names' keys.
#include "win32/LcidNameOrder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/CaseFolding.h"
#include "platform/Locale.h"
#include "platform/Path.h"
#include "win32/SortKeys.h"

namespace quillmere::platform {

namespace {

// Accents, letter case, width and kana kind left out: the key's sections after the first are
// then empty but for hyphens and apostrophes, which weigh only in the last.
constexpr DWORD kFirstSectionFlags =
    LCMAP_SORTKEY | NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNOREWIDTH | NORM_IGNOREKANATYPE;
constexpr char kSectionEnd = 0x01;
constexpr std::ptrdiff_t kSectionEnds = 4;
// text's key under kFirstSectionFlags into key.
void KeyOf(LCID lcid, std::u16string_view text, std::string& key) {
  key.clear();
  AppendMappedKey(lcid, kFirstSectionFlags, text, key);
}

// Whether section is first, then second, all three known.
bool IsSequence(std::string_view section, const std::optional<std::string>& first,
                const std::optional<std::string>& second) {
  return first && second && section.size() == first->size() + second->size() &&
         section.starts_with(*first) && section.ends_with(*second);
}

bool HoldsWeight(std::string_view section, char16_t weight) {
  for (std::size_t i = 0; i < section.size(); i += 2) {
    const auto high = static_cast<unsigned char>(section[i]);
    const auto low = static_cast<unsigned char>(section[i + 1]);
    if ((high << 8 | low) == weight) return true;
  }
  return false;
}

void AppendWeight(char16_t weight, std::string& key) {
  key.push_back(static_cast<char>(weight >> 8));
  key.push_back(static_cast<char>(weight & 0xFF));
}

}  // namespace

std::unique_ptr<LcidNameOrder> LcidNameOrder::For(LCID lcid) {
  std::unique_ptr<LcidNameOrder> order(new LcidNameOrder(lcid));
  order->ReadPlainWeights();
  if (order->plainWeights_[kPathSeparator] == 0) return nullptr;
  order->ReadJoinedPairs();
  return order;
}

// A printable ASCII character is plain where its key is one weight of two bytes above the
// sections' end, and nothing in the other sections; one that weighs as the separator is not.
void LcidNameOrder::ReadPlainWeights() {
  std::string key;
  for (char16_t unit = 0x20; unit < 0x7F; ++unit) {
    const char16_t lower = Folded(unit);
    KeyOf(lcid_, std::u16string_view(&lower, 1), key);
    const bool simple = key.size() == 2 + kSectionEnds + 1 && key[0] > kSectionEnd &&
                        key[1] > kSectionEnd &&
                        std::count(key.begin() + 2, key.end() - 1, kSectionEnd) == kSectionEnds;
    if (!simple) continue;
    plainWeights_[unit] = static_cast<char16_t>(static_cast<unsigned char>(key[0]) << 8 |
                                                static_cast<unsigned char>(key[1]));
  }
  for (char16_t unit = 0x20; unit < 0x7F; ++unit) {
    if (unit != kPathSeparator && plainWeights_[unit] == plainWeights_[kPathSeparator]) {
      plainWeights_[unit] = 0;
    }
  }
}

// Two printable ASCII characters side by side must weigh in the first section as they do apart,
// neither with the separator's weight, and three as their pairs say.
void LcidNameOrder::ReadJoinedPairs() {
  std::vector<char16_t> units;  // each printable ASCII folding once
  for (char16_t unit = 0x20; unit < 0x7F; ++unit) {
    if (Folded(unit) == unit) units.push_back(unit);
  }
  std::vector<Section> alone(kPrintable);
  for (const char16_t unit : units) alone[unit - 0x20] = SectionOf(std::u16string_view(&unit, 1));
  std::vector<Section> paired(kPrintable * kPrintable);
  for (const char16_t first : units) {
    for (const char16_t second : units) {
      const char16_t pair[] = {first, second};
      const Section& section = paired[PairIndex(first, second)] =
          SectionOf(std::u16string_view(pair, 2));
      if (!section || !IsSequence(*section, alone[first - 0x20], alone[second - 0x20]) ||
          HoldsWeight(*section, plainWeights_[kPathSeparator])) {
        joinedPairs_.set(PairIndex(first, second));
      }
    }
  }
  ReadJoinedTriples(units, alone, paired);
}

// A compression of the locale joins every two neighbours in it, also where they weigh apart as
// a pair: Corsican "chj", Breton "c'h". Compressions of printable ASCII are at most three long.
void LcidNameOrder::ReadJoinedTriples(const std::vector<char16_t>& units,
                                      const std::vector<Section>& alone,
                                      const std::vector<Section>& paired) {
  std::string section;
  for (const char16_t first : units) {
    for (const char16_t second : units) {
      for (const char16_t third : units) {
        const bool firstJoined = Joined(first, second);
        if (firstJoined && Joined(second, third)) continue;
        const char16_t triple[] = {first, second, third};
        // The joined pair's section, then the third alone; or the first alone, then the other
        // two (each alone where they do not join).
        const bool asPairsSay =
            ReadSection(std::u16string_view(triple, 3), section) &&
            (firstJoined
                 ? IsSequence(section, paired[PairIndex(first, second)], alone[third - 0x20])
                 : IsSequence(section, alone[first - 0x20], paired[PairIndex(second, third)]));
        if (asPairsSay) continue;
        joinedPairs_.set(PairIndex(first, second));
        joinedPairs_.set(PairIndex(second, third));
      }
    }
  }
}

bool LcidNameOrder::ReadSection(std::u16string_view text, std::string& section) const {
  KeyOf(lcid_, text, section);
  if (text.empty()) return true;
  // A weight of 1 in the first section, or a section more than usual, and where that section
  // ends is not known for sure.
  if (std::count(section.begin(), section.end(), kSectionEnd) != kSectionEnds) return false;
  section.resize(section.find(kSectionEnd));
  return section.size() % 2 == 0;
}

LcidNameOrder::Section LcidNameOrder::SectionOf(std::u16string_view text) const {
  std::string section;
  if (!ReadSection(text, section)) return std::nullopt;
  return section;
}

bool LcidNameOrder::FirstSection(std::u16string_view text, std::string& section) const {
  return ReadSection(text, section) && !HoldsWeight(section, plainWeights_[kPathSeparator]);
}

bool LcidNameOrder::IsPlain(std::u16string_view name) const {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] >= 0x80 || plainWeights_[name[i]] == 0) return false;
    if (i > 0 && Joined(name[i - 1], name[i])) return false;
  }
  return true;
}

NameOrder::Standing LcidNameOrder::StandingOf(std::u16string_view name) const {
  if (IsPlain(name)) return Standing::Plain;
  FoldCase(name, folded_);
  return FirstSection(folded_, xKey_) ? Standing::Other : Standing::Out;
}

void LcidNameOrder::PrimaryKey(Name name, std::string& key) const {
  key.clear();
  if (IsPlain(name.text)) {
    for (const char16_t unit : name.text) AppendWeight(plainWeights_[unit], key);
  } else {
    FoldCase(name.text, folded_);
    FirstSection(folded_, key);
  }
  if (name.folder) AppendWeight(plainWeights_[kPathSeparator], key);
}

bool LcidNameOrder::JoinsBefore(std::u16string_view text, std::size_t i) const {
  if (i == 0) return false;
  return text[i - 1] < 0x20 || text[i - 1] >= 0x7F || Joined(text[i - 1], text[i]);
}

bool LcidNameOrder::JoinsAfter(std::u16string_view text, std::size_t i) const {
  if (i + 1 >= text.size()) return false;
  return text[i + 1] < 0x20 || text[i + 1] >= 0x7F || Joined(text[i], text[i + 1]);
}

int LcidNameOrder::QuickCompare(std::u16string_view x, std::u16string_view y) const {
  const std::size_t common = std::min(x.size(), y.size());
  std::size_t i = 0;
  while (i < common && x[i] == y[i]) ++i;
  // What both share weighs alike, hyphens and accents in the same places included, unless its
  // last unit joins what follows it.
  for (; i < common; ++i) {
    const char16_t xWeight = x[i] < 0x80 ? plainWeights_[x[i]] : u'\0';
    const char16_t yWeight = y[i] < 0x80 ? plainWeights_[y[i]] : u'\0';
    if (xWeight == 0 || yWeight == 0 || JoinsBefore(x, i) || JoinsBefore(y, i)) return kUndecided;
    if (xWeight == yWeight) continue;
    if (JoinsAfter(x, i) || JoinsAfter(y, i)) return kUndecided;
    return xWeight < yWeight ? -1 : 1;
  }
  // Alike so far: a rest of plain units weighs more.
  const std::u16string_view longer = x.size() > common ? x : y;
  for (std::size_t j = common; j < longer.size(); ++j) {
    const bool plain = longer[j] < 0x80 && plainWeights_[longer[j]] != 0;
    if (!plain || JoinsBefore(longer, j)) return kUndecided;
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

int LcidNameOrder::ComparePrimary(Name x, Name y) const {
  PrimaryKey(x, xKey_);
  PrimaryKey(y, yKey_);
  const int order = xKey_.compare(yKey_);
  return (order > 0) - (order < 0);
}

}  // namespace quillmere::platform
