// The screen the window tests run on, Wine's and Qt's offscreen one alike: 96 dots per inch,
// so 15 twips to the pixel.
#pragma once

#include <cmath>

#include "platform/FormLayout.h"

namespace quillmere::test {

inline constexpr int kTestDotsPerInch = 96;

// Twips on that screen, to the nearest pixel.
inline int TestScreenPixels(int twips) {
  return static_cast<int>(
      std::lround(static_cast<double>(twips) * kTestDotsPerInch / platform::layout::kTwipsPerInch));
}

}  // namespace quillmere::test
