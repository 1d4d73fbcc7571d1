// Linux: the program's folding table is ICU's simple case folding, code point for code point.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "platform/CaseFolding.h"

namespace quillmere::platform {
namespace {

TEST(CaseFoldingIcuTest, AgreesWithIcuForEveryCodePoint) {
  int differences = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const auto icu = static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    if (FoldCodePoint(static_cast<char32_t>(c)) != icu && ++differences <= 10) {
      ADD_FAILURE() << "U+" << std::hex << c;
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace quillmere::platform
