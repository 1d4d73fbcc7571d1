// UTF-8 <-> UTF-16 at the seam: valid text, invalid bytes carried as escapes, lone surrogates.
#include "platform/Utf.h"

#include <gtest/gtest.h>

namespace quillmere::platform {
namespace {

struct RoundTrip {
  const char* name;
  std::string_view bytes;
  std::u16string_view text;
};

// Each row's bytes decode to its text, and the text encodes back to the same bytes.
constexpr RoundTrip kRoundTrips[] = {
    {"ascii", "Attributes-C-D.txt", u"Attributes-C-D.txt"},
    {"two- and three-byte sequences", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", u"\u00E9t\u00E9 \u20AC"},
    {"surrogate pair", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
    {"empty", "", u""},
    {"byte 0xFF",
     "a\xFF"
     "b",
     u"a\xDCFF"
     u"b"},
    {"lone continuation byte",
     "\x80"
     "x",
     u"\xDC80"
     u"x"},
    {"truncated sequence", "\xE2\x82", u"\xDCE2\xDC82"},
    {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
    {"overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
    {"long ASCII runs around other bytes",
     "report-2024 caf\xC3\xA9 and\xFF"
     "then eight more",
     u"report-2024 caf\u00E9 and\xDCFF"
     u"then eight more"},
};

TEST(UtfTest, TextAndInvalidBytesSurviveTheRoundTrip) {
  for (const auto& row : kRoundTrips) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FromUtf8(row.bytes), row.text);
    EXPECT_EQ(ToUtf8(row.text), row.bytes);
  }
}

struct LoneSurrogate {
  const char* name;
  std::u16string_view text;
  std::string_view bytes;
};

// Surrogates that no decoded name contains become U+FFFD (EF BF BD).
constexpr LoneSurrogate kLoneSurrogates[] = {
    {"high surrogate at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
    {"high surrogate before a letter",
     u"\xD83D"
     u"b",
     "\xEF\xBF\xBD"
     "b"},
    {"low surrogate below the escapes", u"\xDC41", "\xEF\xBF\xBD"},
    {"low surrogate without its high half", u"\xDE00", "\xEF\xBF\xBD"},
};

TEST(UtfTest, LoneSurrogateThatIsNoEscapeBecomesReplacementCharacter) {
  for (const auto& row : kLoneSurrogates) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ToUtf8(row.text), row.bytes);
  }
}

}  // namespace
}  // namespace quillmere::platform
