/*
 * Scans the image row by row, widening the bounds around each pixel with some alpha.
 */
#include "qt/ink_bounds.h"

#include <algorithm>

namespace pw {

QRect InkBounds(const QImage& image) {
  // The bounds start inside out, so the first inked pixel sets all four.
  int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace pw
