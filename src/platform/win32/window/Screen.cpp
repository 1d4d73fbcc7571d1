// Screen resolution, twips to pixels, and the message font.
#include "platform/win32/window/Screen.h"

#include <cstddef>

namespace quillmere::platform {

namespace {

// NONCLIENTMETRICSW as Windows 2000 and XP know it ends with lfMessageFont; Vista added a
// field, and a size that counts it makes the call fail on the older systems.
constexpr UINT kClassicMetricsSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);

}  // namespace

Dpi ScreenDpi() {
  const HDC screen = ::GetDC(nullptr);
  const Dpi dpi{::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY)};
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

PixelRect ToPixels(const layout::TwipsRect& rect, Dpi dpi) {
  return {TwipsToPixels(rect.left, dpi.x), TwipsToPixels(rect.top, dpi.y),
          TwipsToPixels(rect.width, dpi.x), TwipsToPixels(rect.height, dpi.y)};
}

MessageFont::MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = kClassicMetricsSize;
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kClassicMetricsSize, &metrics, 0)) {
    font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
    owned_ = font_ != nullptr;
  }
  if (!owned_) font_ = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

MessageFont::~MessageFont() {
  if (owned_) ::DeleteObject(font_);
}

}  // namespace quillmere::platform
