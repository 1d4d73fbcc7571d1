// The window's font: the 8 points the controls were laid out for, in a face with the widths of
// Arial, near those of the Windows dialog fonts; smaller, half a point at a time, until every
// caption fits the room its control leaves for text, whatever face the system gives instead.
#pragma once

#include <QFont>
#include <QSize>

#include <string_view>
#include <vector>

class QStyle;

namespace quillmere::platform {

enum class CaptionKind { CheckBox, Button, Label };

// A caption the window shows on a control of that kind and size (in pixels).
struct CaptionPlace {
  std::u16string_view caption;
  CaptionKind kind;
  QSize size;
};

// The largest size, 8 points at most, at which every caption of places fits the room the
// style leaves for it (beside a check box's indicator, inside a button's frame, a label's
// whole width); the smallest size tried when none fits.
QFont FittedWindowFont(QFont font, const std::vector<CaptionPlace>& places, const QStyle& style);

}  // namespace quillmere::platform
