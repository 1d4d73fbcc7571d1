// What the fast path knows of single characters beyond the ASCII table: whether a character
// begins a collation element of its own, and the primary weight of that element, read off the
// collator once per character. A text is read as its case folding, character by character,
// since that is what the sort keys weigh: in Turkish "I" weighs as dotless "ı", its folding "i"
// does not.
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
    char32_t folded = 0;        // the character's case folding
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
  // What is known of a character, by its folding.
  struct Character {
    char32_t folded = 0;
    std::uint32_t primary = 0;
    bool single = false;
    bool beginsElement = false;
    bool known = false;
  };

  const Character& CharacterOf(char32_t c) const;
  bool BeginsElement(char32_t folded) const;
  void ReadWeights(Character& character) const;

  icu::UnicodeSet joiners_;
  // Null when the collator reorders scripts.
  const UCollator* collator_;
  // Looked up the first time each character is asked for.
  mutable std::vector<Character> basicPlane_;
  mutable std::unordered_map<char32_t, Character> otherPlanes_;
};

}  // namespace quillmere::platform
