// Texts made of pieces drawn at random, the same for the same seed: each of count texts is up
// to mostPieces pieces long, the empty text among them.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere::test {

inline std::vector<std::u16string> RandomTexts(std::span<const std::u16string_view> pieces,
                                               int count, int mostPieces, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, mostPieces);
  std::vector<std::u16string> texts;
  for (int i = 0; i < count; ++i) {
    std::u16string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    texts.push_back(text);
  }
  return texts;
}

}  // namespace quillmere::test
