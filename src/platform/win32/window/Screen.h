// The screen as the window meets it: its resolution, for turning the layout's twips into
// pixels, and the system's message font, which every control uses.
#pragma once

#include <windows.h>

#include "platform/FormLayout.h"

namespace quillmere::platform {

struct Dpi {
  int x = 96;
  int y = 96;
};

// LOGPIXELSX and LOGPIXELSY of the screen.
Dpi ScreenDpi();

inline int TwipsToPixels(int twips, int dotsPerInch) {
  return ::MulDiv(twips, dotsPerInch, layout::kTwipsPerInch);
}
inline int PixelsToTwips(int pixels, int dotsPerInch) {
  return ::MulDiv(pixels, layout::kTwipsPerInch, dotsPerInch);
}

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

PixelRect ToPixels(const layout::TwipsRect& rect, Dpi dpi);

// The font of message boxes (lfMessageFont), or the stock GUI font when the system has none.
class MessageFont {
 public:
  MessageFont();
  ~MessageFont();
  MessageFont(const MessageFont&) = delete;
  MessageFont& operator=(const MessageFont&) = delete;

  HFONT Handle() const { return font_; }

 private:
  HFONT font_ = nullptr;
  bool owned_ = false;
};

}  // namespace quillmere::platform
