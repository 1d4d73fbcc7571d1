// Centring by the style's own alignment of one rectangle in another.
#include "platform/qt/Centring.h"

#include <QStyle>
#include <QWidget>

namespace quillmere::platform {

void CentreIn(QWidget& widget, const QRect& area) {
  widget.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget.size(), area));
}

}  // namespace quillmere::platform
