// Twips (1/1440 inch) to pixels at a screen's logical resolution, for placing the controls.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/FormLayout.h"

namespace quillmere::platform {

class TwipsScale {
 public:
  TwipsScale(double dotsPerInchX, double dotsPerInchY);
  // The scale of the primary screen, where the window opens.
  static TwipsScale OfPrimaryScreen();

  double X(double twips) const;
  int PixelsX(int twips) const;
  int PixelsY(int twips) const;
  QPoint Point(const layout::TwipsRect& place) const;
  QRect Rect(const layout::TwipsRect& place) const;

 private:
  double dotsPerInchX_;
  double dotsPerInchY_;
};

}  // namespace quillmere::platform
