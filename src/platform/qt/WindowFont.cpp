// The window's font, fitted to its captions with the font's own metrics at the screen's
// resolution.
#include "platform/qt/WindowFont.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "platform/qt/QtText.h"

namespace quillmere::platform {

namespace {

// Liberation Sans is metric-compatible with Arial (Debian's fonts-liberation).
constexpr char kFontFamily[] = "Liberation Sans";
constexpr double kDesignPointSize = 8.0;
constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.5;

// The width the style leaves for a caption on a control of that kind and size.
int CaptionRoom(const QStyle& style, CaptionKind kind, const QSize& size) {
  QStyleOptionButton option;
  option.rect = QRect(QPoint(0, 0), size);
  switch (kind) {
    case CaptionKind::CheckBox:
      return style.subElementRect(QStyle::SE_CheckBoxContents, &option).width();
    case CaptionKind::Button:
      return style.subElementRect(QStyle::SE_PushButtonContents, &option).width();
    case CaptionKind::Label:
      break;
  }
  return size.width();
}

bool CaptionsFit(const QFont& font, const std::vector<CaptionPlace>& places, const QStyle& style) {
  const QFontMetrics metrics(font);
  return std::all_of(places.begin(), places.end(), [&](const CaptionPlace& place) {
    return metrics.horizontalAdvance(ToQString(place.caption)) <=
           CaptionRoom(style, place.kind, place.size);
  });
}

}  // namespace

QFont FittedWindowFont(QFont font, const std::vector<CaptionPlace>& places, const QStyle& style) {
  font.setFamily(kFontFamily);
  double points = kDesignPointSize;
  font.setPointSizeF(points);
  while (points > kSmallestPointSize && !CaptionsFit(font, places, style)) {
    points -= kPointStep;
    font.setPointSizeF(points);
  }
  return font;
}

}  // namespace quillmere::platform
