// Names into lines: what is escaped, how, and that no two names read alike.
#include "output/NameText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Path.h"
#include "platform/Utf.h"
#include "support/WellFormedText.h"

namespace quillmere {
namespace {

using namespace std::string_view_literals;

// A Linux name's undecodable byte, or on Windows a lone surrogate of the name's own.
std::u16string ByteEscape(std::u16string_view onLinux, std::u16string_view onWindows) {
  // For the unit 0xDCFF this picks "<0xFF>", the low byte alone, where lone surrogates stand for
  // bytes, and "<U+DCFF>" elsewhere.
  return std::u16string(platform::kLoneSurrogatesAreBytes ? onLinux : onWindows);
}

// The rows expect a NUL unit to be shown as this escape, while a real separator stays as it is. It
// must be defined before kRows, whose initialiser reads it: objects in one file are initialised in
// order of definition.
const std::u16string kSeparatorEscape =
    platform::kPathSeparator == u'\\' ? u"<U+005C>" : u"<U+002F>";

struct Row {
  const char* what;
  std::u16string_view name;
  // Owns its text, unlike name, because some rows build it from temporaries that a view would
  // outlive.
  std::u16string shown;
};

// Ranges are tested on both sides of their edges: U+009F is escaped and U+00A0 is not, U+2027 and
// U+202A stay while U+2028 and U+2029 between them do not. The row with a NUL needs the sv suffix,
// since a plain literal would end at the NUL.
const Row kRows[] = {
    {"LF", u"a\nb", u"a<U+000A>b"},
    {"CR LF forging a line", u"x\r\n(Not on A) B:", u"x<U+000D><U+000A>(Not on A) B:"},
    {"TAB", u"tab\there.txt", u"tab<U+0009>here.txt"},
    {"DEL", u"\x7F", u"<U+007F>"},
    {"first C1 control", u"\u0080", u"<U+0080>"},
    {"NEL forging a line", u"x\u0085(Not on A) B:", u"x<U+0085>(Not on A) B:"},
    {"last C1 control", u"a\u009Fb", u"a<U+009F>b"},
    {"no-break space after the C1 controls", u"a\u00A0b", u"a\u00A0b"},
    {"hyphenation point before the separators", u"a\u2027b", u"a\u2027b"},
    {"line separator forging a line", u"x\u2028(Not on A) B:", u"x<U+2028>(Not on A) B:"},
    {"paragraph separator", u"\u2029", u"<U+2029>"},
    {"embedding mark after the separators", u"a\u202Ab", u"a\u202Ab"},
    {"byte 0xFF", u"bad\xDCFF.txt", ByteEscape(u"bad<0xFF>.txt", u"bad<U+DCFF>.txt")},
    {"byte 0xC3 alone", u"half\xDCC3", ByteEscape(u"half<0xC3>", u"half<U+DCC3>")},
    {"byte 0x80", u"\xDC80", ByteEscape(u"<0x80>", u"<U+DC80>")},
    {"lone low surrogate that is no byte", u"\xDC41z", u"<U+DC41>z"},
    {"lone high surrogate", u"a\xD83Dz", u"a<U+D83D>z"},
    {"high surrogate at the end", u"a\xD83D", u"a<U+D83D>"},
    {"pair in the wrong order", u"\xDE00\xD83D", u"<U+DE00><U+D83D>"},
    {"surrogate pair", u"smile\U0001F600.txt", u"smile\U0001F600.txt"},
    {"separator inside a name", u"back\0slash.txt"sv, u"back" + kSeparatorEscape + u"slash.txt"},
    {"text that reads as a control escape", u"<U+000A>", u"<U+003C>U+000A>"},
    {"text that reads as a NEL escape", u"<U+0085>", u"<U+003C>U+0085>"},
    {"text that reads as a line separator escape", u"<U+2028>", u"<U+003C>U+2028>"},
    {"text that reads as a byte escape", u"<0xFF>.txt", u"<U+003C>0xFF>.txt"},
    {"lower-case hexadecimal reads alike", u"<U+00ff>", u"<U+003C>U+00ff>"},
    {"only the < that begins an escape", u"<<U+000A>", u"<<U+003C>U+000A>"},
    {"< before an escaped character", u"<\n", u"<<U+000A>"},
    {"< that begins no escape", u"a<b <U+00A> <U+000G> <0xF> <u+000A> <0x1FF> <",
     u"a<b <U+00A> <U+000G> <0xF> <u+000A> <0x1FF> <"},
    {"separators", u"A:\\dir/file.txt", u"A:\\dir/file.txt"},
    {"letters beyond ASCII", u"\u00E9\u00DF\u6771\u4EAC", u"\u00E9\u00DF\u6771\u4EAC"},
    {"zero width space, soft hyphen, fullwidth solidus", u"a\u200Bb\u00ADc\uFF0Fd",
     u"a\u200Bb\u00ADc\uFF0Fd"},
    {"empty", u"", u""},
};

TEST(NameTextTest, EachKindOfUnitIsShownAsDesigned) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(EscapedName(row.name), row.shown);
  }
}

TEST(NameTextTest, EveryControlCharacterAndLineSeparatorHasItsOwnEscape) {
  // U+0000 is left out, as it is shown as the separator's escape and not as its own.
  std::vector<char16_t> controls;
  for (char16_t c = 0x01; c <= 0x1F; ++c) controls.push_back(c);
  for (char16_t c = 0x7F; c <= 0x9F; ++c) controls.push_back(c);
  controls.push_back(0x2028);
  controls.push_back(0x2029);
  for (char16_t c : controls) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "[<U+%04X>]", static_cast<unsigned>(c));
    SCOPED_TRACE(expected);
    // The brackets prove that exactly one unit is replaced and its neighbours are kept: a line
    // feed gives "[<U+000A>]".
    EXPECT_EQ(platform::ToUtf8(EscapedName(std::u16string{u'[', c, u']'})), expected);
  }
}

// Every sequence of up to four pieces that make, break or imitate escapes: each is shown as a
// well-formed text without control characters or line separators, and no two are shown alike.
TEST(NameTextTest, DistinctNamesAreShownDistinctly) {
  // The pieces matter in combination: "<", "U+", "000A" and ">" together spell the escape of a
  // line feed, and 0xD83D makes a valid pair before 0xDE00 or 0xDCFF but is lone otherwise. The
  // NUL is given in braces because a literal holding only a NUL would make an empty string.
  const std::u16string pieces[] = {
      u"a",
      u"<",
      u"U+",
      u"0x",
      u"000A",
      u"FF",
      u">",
      u"\n",
      u"\t",
      {u'\0'},
      {platform::kPathSeparator},
      u"\xDCFF",
      u"\xD83D",
      u"\xDE00",
      u"<U+005C>",
      u"<U+002F>",
      u"\u0085",
      u"\u2028",
      u"<U+0085>",
      u"<U+2028>",
  };
  std::vector<std::u16string> names{u""};
  // Each round extends only the names of the round before, at begin up to end. With 20 pieces the
  // rounds add 20, 400, 8000 and 160000 names, 168421 with the empty one.
  for (std::size_t begin = 0, length = 1; length <= 4; ++length) {
    const std::size_t end = names.size();
    for (std::size_t k = begin; k < end; ++k) {
      // Names are reached by index because push_back may move the vector's storage.
      for (const std::u16string& piece : pieces) names.push_back(names[k] + piece);
    }
    begin = end;
  }
  // Maps each shown text back to the first name that gave it.
  std::unordered_map<std::u16string, std::u16string> nameOf;
  for (const std::u16string& name : names) {
    const std::u16string shown = EscapedName(name);
    ASSERT_TRUE(test::IsWellFormedUtf16(shown) && !test::HoldsControl(shown))
        << platform::ToUtf8(shown);
    // emplace leaves an existing entry untouched, so entry->second is the earlier name and a clash
    // is a different name with the same shown text.
    const auto [entry, added] = nameOf.emplace(shown, name);
    ASSERT_TRUE(added || entry->second == name) << platform::ToUtf8(shown);
  }
}

}  // namespace
}  // namespace quillmere
