// Twips to pixels: pixels = twips x dots per inch / twips per inch, to the nearest pixel.
#include "platform/qt/TwipsScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace quillmere::platform {

namespace {

// Halves round away from zero: 7.5 gives 8, -7.5 gives -8.
int Nearest(double pixels) {
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

TwipsScale::TwipsScale(double dotsPerInchX, double dotsPerInchY)
    : dotsPerInchX_(dotsPerInchX), dotsPerInchY_(dotsPerInchY) {}

TwipsScale TwipsScale::OfPrimaryScreen() {
  const QScreen& screen = *QGuiApplication::primaryScreen();
  return {screen.logicalDotsPerInchX(), screen.logicalDotsPerInchY()};
}

// Keeps the fraction: at 96 dots per inch 100 twips give 6.67, which PixelsX rounds to 7.
double TwipsScale::X(double twips) const {
  return twips * dotsPerInchX_ / layout::kTwipsPerInch;
}

int TwipsScale::PixelsX(int twips) const {
  return Nearest(X(twips));
}

int TwipsScale::PixelsY(int twips) const {
  return Nearest(twips * dotsPerInchY_ / layout::kTwipsPerInch);
}

QPoint TwipsScale::Point(const layout::TwipsRect& place) const {
  return {PixelsX(place.left), PixelsY(place.top)};
}

// Sizes are rounded apart from positions, so equal widths stay equal anywhere; at 96 dots per
// inch, left 100 and width 100 end at 7 + 7 = 14, though 200 twips make 13.
QRect TwipsScale::Rect(const layout::TwipsRect& place) const {
  return {Point(place), QSize(PixelsX(place.width), PixelsY(place.height))};
}

}  // namespace quillmere::platform
