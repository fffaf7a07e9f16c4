#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A TGraphic over an image of our own, so that a bitmap can take a copy of it.
class ImageGraphic : public TGraphic {
 public:
  explicit ImageGraphic(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const override { return image_; }

 private:
  QImage image_;
};

}  // namespace

TBitmap ProgramIcon() {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(QColor(212, 208, 200));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The page, with its top-right corner folded.
  QPainterPath page;
  page.moveTo(6, 2);
  page.lineTo(21, 2);
  page.lineTo(27, 8);
  page.lineTo(27, 29);
  page.lineTo(6, 29);
  page.closeSubpath();
  painter.setPen(QColor(40, 60, 120));
  painter.setBrush(Qt::white);
  painter.drawPath(page);
  painter.drawPolyline(QPolygon({QPoint(21, 2), QPoint(21, 8), QPoint(27, 8)}));
  // The header band and the lines of text.
  painter.fillRect(9, 5, 9, 2, QColor(40, 60, 120));
  for (int y = 11; y <= 25; y += 3) painter.fillRect(9, y, y == 25 ? 10 : 16, 1, QColor(90, 90, 90));
  painter.end();
  TBitmap bitmap;
  bitmap.Assign(ImageGraphic(image.convertToFormat(QImage::Format_Indexed8)));
  return bitmap;
}
