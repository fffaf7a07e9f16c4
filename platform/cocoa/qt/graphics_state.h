// The drawing focus: a stack of images locked for drawing, each with its current fill colour.
#pragma once

#include <QImage>

class NSImage;

namespace pw::cocoa::detail {

// Images hold premultiplied R, G, B, A bytes: a snapshot copies them as they are, and the JPEG
// encoder reads their colour bytes in place.
constexpr QImage::Format kPixelFormat = QImage::Format_RGBA8888_Premultiplied;

// A premultiplied 0xAARRGGBB colour as a pixel word of kPixelFormat (bytes R, G, B, A).
inline quint32 ToPixel(QRgb argb) {
  return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

struct GraphicsState {
  NSImage* image = nullptr;  // none outside every focus
  QImage* pixels = nullptr;  // the focused image's pixels; none when it has none
  QRgb fill = 0xff000000;    // premultiplied 0xAARRGGBB; black until a colour is set
};

// The innermost focus, or the state outside every focus.
GraphicsState& CurrentState();
void PushFocus(NSImage* image, QImage* pixels);
// Ends the innermost focus on image; an image that is not focused is left alone.
void PopFocus(NSImage* image);
// Drops every focus on an image that goes away.
void ForgetImage(NSImage* image);

}  // namespace pw::cocoa::detail
