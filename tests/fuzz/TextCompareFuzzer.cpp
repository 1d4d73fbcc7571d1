// libFuzzer: the order laws of TextCompare under the input's locale, over every pair and triple
// of its texts: antisymmetry, transitivity, equality exactly for the same name, the slow path's
// answer, and the same answer for the texts as paths in pieces in a catalogue.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "TextsInput.h"
#include "catalogue/DriveCatalogue.h"
#include "platform/CaseFolding.h"
#include "platform/Locale.h"
#include "support/CataloguePaths.h"
#include "support/SlowOrder.h"

namespace quillmere::fuzz {
namespace {

// Enough texts for many triples, few enough that each input is quick.
constexpr std::size_t kMostTexts = 8;

// The signs of TextCompare between every two of n texts.
class SignTable {
 public:
  explicit SignTable(std::size_t n) : n_(n), signs_(n * n) {}
  std::size_t Texts() const { return n_; }
  int operator()(std::size_t i, std::size_t j) const { return signs_[i * n_ + j]; }
  int& operator()(std::size_t i, std::size_t j) { return signs_[i * n_ + j]; }

 private:
  std::size_t n_;
  std::vector<int> signs_;
};

// "lines 2, 5: " for texts 0 and 3 (the locale's is line 1), to begin a message.
std::string Lines(std::initializer_list<std::size_t> texts) {
  std::string lines = "lines";
  for (const std::size_t i : texts) lines += " " + std::to_string(i + 2) + ",";
  lines.back() = ':';
  return lines + " ";
}

// The sign of TextCompare of texts i and j, checked against the slow path, the case folding,
// and the comparison of the two as paths of catalogue (which holds the texts in order).
int CheckedSign(const TextsInput& input, const DriveCatalogue& catalogue, std::size_t i,
                std::size_t j) {
  const std::u16string& x = input.texts[i];
  const std::u16string& y = input.texts[j];
  const int sign = test::Sign(platform::TextCompare(*input.locale, x, y));
  const std::string gives = Lines({i, j}) + "TextCompare gives " + std::to_string(sign);
  const int slow = test::SlowTextCompare(*input.locale, x, y);
  if (sign != slow) Fail(input, gives + ", the keys " + std::to_string(slow));
  const bool sameName = platform::CompareFolded(x, y) == 0;
  if ((sign == 0) != sameName) {
    Fail(input, gives + " where the case foldings are " + (sameName ? "alike" : "different"));
  }
  const CataloguePath xPath{&catalogue, static_cast<std::int32_t>(i)};
  const CataloguePath yPath{&catalogue, static_cast<std::int32_t>(j)};
  const int inPieces = test::Sign(TextCompare(xPath, yPath));
  if (inPieces != sign) Fail(input, gives + ", as paths in pieces " + std::to_string(inPieces));
  return sign;
}

void CheckAntisymmetric(const TextsInput& input, const SignTable& signs) {
  for (std::size_t i = 0; i < signs.Texts(); ++i) {
    for (std::size_t j = 0; j < signs.Texts(); ++j) {
      if (signs(i, j) != -signs(j, i)) Fail(input, Lines({i, j}) + "not antisymmetric");
    }
  }
}

// x <= y and y <= z give x <= z, equal only where both were equal.
void CheckTransitive(const TextsInput& input, const SignTable& signs) {
  for (std::size_t i = 0; i < signs.Texts(); ++i) {
    for (std::size_t j = 0; j < signs.Texts(); ++j) {
      for (std::size_t k = 0; k < signs.Texts(); ++k) {
        if (signs(i, j) > 0 || signs(j, k) > 0) continue;
        const int expected = signs(i, j) == 0 && signs(j, k) == 0 ? 0 : -1;
        if (signs(i, k) != expected) Fail(input, Lines({i, j, k}) + "not transitive");
      }
    }
  }
}

}  // namespace
}  // namespace quillmere::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere;
  const fuzz::TextsInput input = fuzz::ReadTextsInput(data, size, fuzz::kMostTexts);
  DriveCatalogue catalogue(*input.locale);
  for (const std::u16string& text : input.texts) test::AddPath(catalogue, AttributeKey{}, text);
  fuzz::SignTable signs(input.texts.size());
  for (std::size_t i = 0; i < signs.Texts(); ++i) {
    for (std::size_t j = 0; j < signs.Texts(); ++j) {
      signs(i, j) = fuzz::CheckedSign(input, catalogue, i, j);
    }
  }
  fuzz::CheckAntisymmetric(input, signs);
  fuzz::CheckTransitive(input, signs);
  return 0;
}
