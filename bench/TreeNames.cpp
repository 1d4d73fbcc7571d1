// Names for the benchmark trees, drawn from small word lists.
#include "TreeNames.h"

#include <algorithm>
#include <iterator>

namespace quillmere::bench {

namespace {

// Builds names by joining words, numbers and extensions drawn through the caller's generator, then
// makes each one unique within its folder. NameMaker keeps only a reference to that generator,
// which the tree generator also uses for sizes, times and fates, so one draw more or less here
// changes the rest of the tree for a given seed. A drawn name may repeat, and becomes fit for a
// folder only once that folder's FolderNames has claimed it.
constexpr std::string_view kWords[] = {
    "report", "Invoice",  "notes",   "Budget", "draft",   "Summary", "letter", "Photo",
    "scan",   "Backup",   "config",  "data",   "Meeting", "todo",    "Readme", "chapter",
    "Slides", "contract", "Recipe",  "export", "track",   "page",    "image",  "Statement",
    "plan",   "Minutes",  "archive", "index",  "Thesis",  "sketch",  "Clip",   "song",
};

// None of these equals another, or an ASCII word, once letter case is ignored.
constexpr std::string_view kForeignWords[] = {
    "Café", "Résumé", "Mañana", "Größe", "Łódź", "Zürich", "Ελλάδα",  "Москва",
    "写真", "資料",   "報告書", "東京",  "音楽", "😀",      "🎉 party", "Crème brûlée",
};

constexpr std::string_view kFolderWords[] = {
    "Documents",    "Photos",      "src",          "Projects",  "Old Backup", "Music",   "Invoices",
    "client files", "Tax Returns", "misc",         "Downloads", "Work",       "Archive", "lib",
    "Assets",       "Reports",     "Holiday Pics", "build",     "Notes",      "Scans",   "Video",
};

// The empty last entry leaves one pick in twenty without an extension.
constexpr std::string_view kExtensions[] = {
    ".txt", ".docx", ".pdf",  ".jpg",    ".JPG",  ".png", ".mp3", ".cpp", ".h",  ".xlsx",
    ".log", ".md",   ".json", ".tar.gz", ".html", ".csv", ".MOV", ".ini", ".py", "",
};

// One name in twenty has a non-ASCII word.
constexpr std::uint32_t kForeignPerTenThousand = 500;
constexpr std::uint32_t kFirstYear = 1998;
constexpr std::uint32_t kLastYear = 2024;

// The list must not be empty, as Below needs a bound above 0.
template <class List>
std::string_view Pick(Random& random, const List& list) {
  return list[random.Below(static_cast<std::uint32_t>(std::size(list)))];
}

// Bytes of a multi-byte UTF-8 character lie outside A to Z, so they pass through unchanged and the
// text stays valid.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiLowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), AsciiLower);
  return text;
}

// The extension counts from the first dot, so "x.tar.gz" numbers as "x 2.tar.gz".
std::string NumberedName(const std::string& name, int number) {
  // Without a dot, find gives npos and min turns it into the length, so the number goes at the
  // end: "Work" becomes "Work 2".
  const std::size_t dot = std::min(name.find('.'), name.size());
  return name.substr(0, dot) + ' ' + std::to_string(number) + name.substr(dot);
}

}  // namespace

std::string NameMaker::Word() {
  if (random_.Chance(kForeignPerTenThousand)) return std::string(Pick(random_, kForeignWords));
  std::string word(Pick(random_, kWords));
  // Of ten listed words, on average one is put in capitals, two in lower case, one gets a capital
  // first letter and six stay as listed.
  switch (random_.Below(10)) {
    case 0:
      std::transform(word.begin(), word.end(), word.begin(), AsciiUpper);
      break;
    case 1:
    case 2:
      word = AsciiLowerCase(word);
      break;
    case 3:
      word[0] = AsciiUpper(word[0]);
      break;
    default:
      break;
  }
  return word;
}

std::string NameMaker::Number(std::uint32_t digits) {
  std::string text = std::to_string(random_.Below(10'000));
  // The size test keeps the unsigned subtraction from wrapping; 42 with four digits becomes
  // "0042", and a longer number is never cut.
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

std::string_view NameMaker::Extension() {
  return Pick(random_, kExtensions);
}

std::string NameMaker::FileName() {
  // Six equally likely shapes; the camera-style one draws no word, so it is always ASCII.
  switch (random_.Below(6)) {
    case 0:
      return (random_.Below(2) ? "IMG_" : "DSC") + Number(4) + (random_.Below(2) ? ".JPG" : ".jpg");
    case 1:
      return Word() + ' ' + Word() + std::string(Extension());
    case 2:
      return Word() + '_' + std::to_string(random_.Between(1, 300)) + std::string(Extension());
    case 3:
      return Word() + ' ' + std::to_string(random_.Between(kFirstYear, kLastYear)) +
             std::string(Extension());
    case 4:
      return Word() + " (" + std::to_string(random_.Between(1, 9)) + ')' + std::string(Extension());
    default:
      return Word() + '-' + Word() + std::string(Extension());
  }
}

std::string NameMaker::FolderName() {
  std::string name = random_.Chance(kForeignPerTenThousand)
                         ? std::string(Pick(random_, kForeignWords))
                         : std::string(Pick(random_, kFolderWords));
  switch (random_.Below(4)) {
    case 0:
      return name + ' ' + std::to_string(random_.Between(kFirstYear, kLastYear));
    case 1:
      return name + '_' + std::to_string(random_.Between(1, 40));
    default:
      return name;
  }
}

std::string FolderNames::Claim(const std::string& name) {
  std::string candidate = name;
  // The insert both tests and records the lower-case key. Each try numbers the original name, not
  // the last candidate: with "notes.txt" and "notes 2.txt" taken, "Notes.txt" becomes "Notes
  // 3.txt".
  for (int number = 2; !taken_.insert(AsciiLowerCase(candidate)).second; ++number) {
    candidate = NumberedName(name, number);
  }
  return candidate;
}

std::string SwapAsciiCase(std::string name) {
  for (char& c : name) {
    const char lower = AsciiLower(c);
    // A character that lowering leaves alone is a small letter, which is raised, or no ASCII
    // letter, which AsciiUpper returns as it is.
    c = lower == c ? AsciiUpper(c) : lower;
  }
  return name;
}

std::uint64_t Utf16Units(std::string_view utf8) {
  std::uint64_t units = 0;
  for (const char c : utf8) {
    // Where char is signed, a lead byte such as 0xF0 would be negative and fail the four-byte test
    // below.
    const auto byte = static_cast<unsigned char>(c);
    // Every lead byte starts one unit; a four-byte sequence needs a surrogate pair.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace quillmere::bench
