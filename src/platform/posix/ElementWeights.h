// What the fast path knows of single characters beyond the ASCII table: whether a character
// begins a collation element of its own, and the primary weight of that element, read off the
// collator once per character.
#pragma once

#include <unicode/ucol.h>
#include <unicode/uniset.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmere::platform {

class ElementWeights {
 public:
  // One character of a text as a collation element of its own.
  struct Element {
    std::size_t length = 0;     // code units; 0: it may be joined to a neighbour, or unreadable
    std::uint32_t primary = 0;  // top 16 bits of its first primary weight; 0: none
    bool single = false;        // that primary weight is the element's only one
  };

  // collator must outlive this. joiners: the characters that some contraction or prefix rule
  // joins to the one before them.
  ElementWeights(const UCollator* collator, icu::UnicodeSet joiners);

  // Whether text[i] begins a collation element that nothing before it joins.
  bool StartsElementAt(std::u16string_view text, std::size_t i) const;

  // The character at text[i] as an element of its own: length 0 when something before or after
  // it may join it. Primary weights are known only where the collator keeps the scripts in
  // their own order (reordered ones do not show in its elements).
  Element At(std::u16string_view text, std::size_t i) const;

 private:
  struct Weights {
    std::uint32_t primary = 0;
    bool single = false;
    bool known = false;
  };

  bool BeginsElement(char32_t c) const;
  Weights WeightsOf(char32_t c) const;

  icu::UnicodeSet joiners_;
  // Null when the collator reorders scripts.
  const UCollator* collator_;
  // Looked up the first time each character is asked for.
  mutable std::vector<Weights> basicPlane_;
  mutable std::unordered_map<char32_t, Weights> otherPlanes_;
};

}  // namespace quillmere::platform
