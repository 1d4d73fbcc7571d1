// Sort keys of texts and the comparison of texts that keep none.
#include "platform/Locale.h"

namespace quillmere::platform {

// Folds the text's case first and builds the locale's key from the folded text, so case alone
// makes no difference to a key. TextCompare makes its keys through this too.
void MakeSortKey(const Locale& locale, std::u16string_view text, std::string& key,
                 std::u16string& folded) {
  FoldCase(text, folded);
  key.clear();
  locale.AppendSortKey(folded, key);
}

int TextCompare(const Locale& locale, std::u16string_view x, std::u16string_view y) {
  std::u16string folded;
  std::string xKey;
  std::string yKey;
  // The key is made only when the callable runs. Both share folded, and the returned view points
  // into key.
  const auto keyOf = [&](std::u16string_view text, std::string& key) {
    return [&locale, &folded, text, &key] {
      MakeSortKey(locale, text, key, folded);
      return std::string_view(key);
    };
  };
  return CompareTexts(locale, x, y, keyOf(x, xKey), keyOf(y, yKey));
}

}  // namespace quillmere::platform
