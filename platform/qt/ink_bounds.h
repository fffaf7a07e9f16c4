// Where a rendered glyph has ink: both stand-ins keep only that part of what they render.
#pragma once

#include <QImage>
#include <QRect>

namespace pw {

// The smallest rectangle holding every pixel of a 32-bit image whose alpha is not 0; an
// empty rectangle when there is none.
QRect InkBounds(const QImage& image);

}  // namespace pw
