// Plausible file and folder names for the benchmark trees: words in mixed case, spaces,
// digits and extensions, and about one name in twenty with accented Latin, Greek, Cyrillic,
// CJK or an emoji. Names are UTF-8, as Linux stores them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Random.h"

namespace quillmere::bench {

class NameMaker {
 public:
  explicit NameMaker(Random& random) : random_(random) {}

  std::string FileName();
  std::string FolderName();

 private:
  // A word from the list in a random letter case, or now and then a non-ASCII one.
  std::string Word();
  std::string Number(std::uint32_t digits);
  std::string_view Extension();

  Random& random_;
};

// The names already given in one folder. The comparison ignores letter case, so two names
// that differ only in case would be one file to it: such a name is made unique instead.
class FolderNames {
 public:
  // name itself, or name with " 2", " 3", ... before its extension when it is taken.
  std::string Claim(const std::string& name);

 private:
  std::unordered_set<std::string> taken_;  // in ASCII lower case
};

// name with the case of every ASCII letter swapped; name itself when it has none.
std::string SwapAsciiCase(std::string name);

// The number of UTF-16 units of a UTF-8 text.
std::uint64_t Utf16Units(std::string_view utf8);

}  // namespace quillmere::bench
