// Top-level widgets in the middle of an area: the main window on its screen, a message box on
// its owner or its screen.
#pragma once

#include <QRect>

class QWidget;

namespace quillmere::platform {

// Moves widget, at its present size, to the middle of area. The client area is centred: the
// frame the desktop adds is not known before the widget is shown.
void CentreIn(QWidget& widget, const QRect& area);

}  // namespace quillmere::platform
