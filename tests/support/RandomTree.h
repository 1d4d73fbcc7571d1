// Random trees of names that the folder tree must order rightly or leave to whole paths: case
// twins among files and folders, a file and a folder of one name, names alike but for accents,
// contractions, names that begin others, punctuation that sorts before the separator, letters
// whose case folding and collation disagree somewhere (Turkish "I"), and names that cannot stand
// in the tree. The same tree for the same seed.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "platform/Path.h"

namespace quillmere::test {

inline constexpr std::u16string_view kTreePieces[] = {
    u"a",      u"A",       u"aa",     u"ch",     u"Ch",     u"b",          u"z",      u"0",
    u"9",      u"-",       u".",      u" ",      u"_",      u"~",          u"\u00E9", u"e",
    u"E",      u"e\u0301", u"\u0301", u"\u00DF", u"ss",     u"\u03A3",     u"\u03C2", u"\u03C3",
    u"\u212A", u"k",       u"\uFF0F", u"\u5199", u"\u771F", u"\U0001F600", u"\u00AD", u"\t",
    u"\xDC80", u"\u0E40",  u"\u0E01", u"\u0131", u"\u00E5", u"\u00E4",     u"\u00F6", u"\u0142",
    u"\u2105", u"\u2215",  u"\u200D", u"\u00A9", u"\u2022", u"\u0430",     u"\u05D0", u"i",
    u"I",      u"\u0130",  u"ij",     u"IJ",     u"j",      u"J",          u"\u017F", u"\u200B",
    u"\u0307"};

// Names alike but for accents, width, case, canonical form or contraction, that land in one
// folder often.
inline constexpr std::u16string_view kAlikeNames[] = {
    u"e",   u"\u00E9", u"E",  u"e\u0301", u"\u00EA", u"resume", u"r\u00E9sum\u00E9",
    u"aa",  u"\u00E5", u"a",  u"ch",      u"c",      u"ss",     u"\u00DF",
    u"k",   u"\u212A", u"o",  u"\u00F6",  u"\u00F8", u"\u03C3", u"\u03C2",
    u"a-b", u"a b",    u"ab", u"a.b",     u"a_b",    u"\u00E6", u"ae"};

class RandomTree {
 public:
  explicit RandomTree(unsigned seed) : random_(seed) {}

  // A catalogue as a walk adds it: each folder's files, then each subfolder's tree.
  void AddFolder(DriveCatalogue& catalogue, const std::u16string& folder, int depth) {
    std::vector<std::u16string> names;
    for (int files = Pick(12); files > 0; --files) names.push_back(Name(names));
    for (const auto& name : names)
      catalogue.AddFile(AttributeKey{}, folder + platform::kPathSeparator, name);
    if (depth == 0) return;
    std::vector<std::u16string> folders;
    for (int subfolders = Pick(4); subfolders > 0; --subfolders) {
      // Now and then a subfolder named as a file beside it.
      folders.push_back(!names.empty() && Pick(4) == 0 ? names.front() : Name(folders));
    }
    for (const auto& name : folders)
      AddFolder(catalogue, folder + platform::kPathSeparator + name, depth - 1);
  }

 private:
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // A new name, now and then a case twin of one already there.
  std::u16string Name(const std::vector<std::u16string>& siblings) {
    if (!siblings.empty() && Pick(5) == 0) {
      std::u16string twin =
          siblings[static_cast<std::size_t>(Pick(static_cast<int>(siblings.size())))];
      for (char16_t& unit : twin) {
        if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
      }
      return twin;
    }
    if (Pick(2) == 0)
      return std::u16string(kAlikeNames[static_cast<std::size_t>(Pick(std::size(kAlikeNames)))]);
    std::u16string name;
    for (int n = 1 + Pick(3); n > 0; --n)
      name += kTreePieces[static_cast<std::size_t>(Pick(std::size(kTreePieces)))];
    return name;
  }

  std::mt19937 random_;
};

}  // namespace quillmere::test
