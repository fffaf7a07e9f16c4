// The drawing focus: a stack of images locked for drawing, each with its current fill colour.
#pragma once

#include <QImage>

class NSImage;

namespace cocoa_detail {

struct GraphicsState {
  NSImage* image = nullptr;   // none outside every focus
  QImage* pixels = nullptr;   // the focused image's pixels; none when it has none
  QRgb fill = 0xff000000;     // premultiplied; black until a colour is set
};

// The innermost focus, or the state outside every focus.
GraphicsState& CurrentState();
void PushFocus(NSImage* image, QImage* pixels);
// Ends the innermost focus on image; an image that is not focused is left alone.
void PopFocus(NSImage* image);
// Drops every focus on an image that goes away.
void ForgetImage(NSImage* image);

}  // namespace cocoa_detail
