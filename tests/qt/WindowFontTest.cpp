// The window's font fitted to its captions: the design's 8 points where every caption fits,
// smaller where one would be cut, in whatever face the system gives.
#include "platform/qt/WindowFont.h"

#include <QFontMetrics>

#include "QtTestSupport.h"

namespace quillmere::platform {
namespace {

class WindowFontTest : public test::QtApplicationTest {
 protected:
  // The font for one label of that width captioned "Processing".
  QFont FontFor(int labelWidth) {
    return FittedWindowFont(QApplication::font(),
                            {{kCaption, CaptionKind::Label, {labelWidth, 13}}},
                            *QApplication::style());
  }

  static int WidthIn(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QString::fromUtf16(kCaption));
  }

  static constexpr char16_t kCaption[] = u"Processing";
};

TEST_F(WindowFontTest, DesignSizeWhereEveryCaptionFits) {
  EXPECT_EQ(FontFor(1000).pointSizeF(), 8.0);
}

TEST_F(WindowFontTest, SmallerUntilACaptionOneBeyondItsRoomFits) {
  const int widthAtDesignSize = WidthIn(FontFor(1000));
  const QFont font = FontFor(widthAtDesignSize - 1);
  EXPECT_LT(font.pointSizeF(), 8.0);
  EXPECT_LE(WidthIn(font), widthAtDesignSize - 1);
  QFont halfAPointLarger = font;
  halfAPointLarger.setPointSizeF(font.pointSizeF() + 0.5);
  EXPECT_GT(WidthIn(halfAPointLarger), widthAtDesignSize - 1);  // the largest that fits
}

TEST_F(WindowFontTest, SixPointsWhenNothingFits) {
  EXPECT_EQ(FontFor(1).pointSizeF(), 6.0);
}

}  // namespace
}  // namespace quillmere::platform
