// A path kept as two pieces, its folder's text and its own, so that the files of a folder share
// one copy of the folder's text. The own piece begins at the path's last separator (the whole
// path when it holds none), so two paths in one folder differ from that separator on.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/CaseFolding.h"

namespace quillmere::platform {

// Whether x and y hold the same code units: as bytes, which the library compares far faster
// than units of char16_t one by one.
inline bool SameUnits(std::u16string_view x, std::u16string_view y) {
  // An empty view may point nowhere, which memcmp must never be given.
  return x.size() == y.size() &&
         (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(char16_t)) == 0);
}

struct PathPieces {
  std::u16string_view folder;
  std::u16string_view own;

  std::size_t size() const { return folder.size() + own.size(); }
  char16_t operator[](std::size_t i) const {
    return i < folder.size() ? folder[i] : own[i - folder.size()];
  }
  void AppendTo(std::u16string& text) const {
    text.append(folder);
    text.append(own);
  }
  std::u16string Text() const {
    std::u16string text;
    text.reserve(size());
    AppendTo(text);
    return text;
  }
  // Whether x and y lie in folders of the same text (one stored folder, or two alike).
  friend bool SameFolder(const PathPieces& x, const PathPieces& y) {
    return (x.folder.data() == y.folder.data() && x.folder.size() == y.folder.size()) ||
           SameUnits(x.folder, y.folder);
  }
  friend bool operator==(const PathPieces& x, const PathPieces& y) {
    return x.size() == y.size() &&
           (SameFolder(x, y) ? SameUnits(x.own, y.own) : x.Text() == y.Text());
  }
};

// The texts' folded code units in order (CompareFolded); code units (Compare), as whole paths.
inline int CompareFolded(const PathPieces& x, const PathPieces& y) {
  return SameFolder(x, y) ? CompareFolded(x.own, y.own) : CompareFolded(x.Text(), y.Text());
}
inline int CompareUnits(const PathPieces& x, const PathPieces& y) {
  return SameFolder(x, y) ? x.own.compare(y.own) : x.Text().compare(y.Text());
}
// Folding keeps each character's code units and the separator folds to nothing else, so the
// same name has its last separator where the other has it: folders and own pieces compare apart.
inline bool SameName(const PathPieces& x, const PathPieces& y) {
  return x.folder.size() == y.folder.size() && x.own.size() == y.own.size() &&
         (SameFolder(x, y) || CompareFolded(x.folder, y.folder) == 0) &&
         CompareFolded(x.own, y.own) == 0;
}

}  // namespace quillmere::platform
