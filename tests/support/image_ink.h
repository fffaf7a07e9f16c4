// Where a picture has ink: the pixels that are not paper.
#pragma once

#include <QImage>
#include <QRect>

namespace pw::test {

inline bool NotWhite(QRgb pixel) { return pixel != qRgb(255, 255, 255); }
// Darker than light grey: anti-aliased fringes of a glyph do not count.
inline bool Dark(QRgb pixel) { return qGray(pixel) < 200; }

// The smallest rectangle within area holding every pixel that is ink; an empty one when there
// is none.
inline QRect InkBounds(const QImage& image, const QRect& area, bool (*isInk)(QRgb) = NotWhite) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isInk(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

inline QRect InkBounds(const QImage& image, bool (*isInk)(QRgb) = NotWhite) {
  return InkBounds(image, image.rect(), isInk);
}

}  // namespace pw::test
