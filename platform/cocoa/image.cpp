#include "cocoa/image.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "cocoa/qt/graphics_state.h"
#include "cocoa/qt/qt_access.h"
#include "cocoa/qt/tiff_snapshot.h"
#include "qt/jpeg_image.h"
#include "qt/regular_file.h"

using pw::cocoa::detail::CurrentState;
using pw::cocoa::detail::ForgetImage;
using pw::cocoa::detail::GraphicsState;
using pw::cocoa::detail::kPixelFormat;
using pw::cocoa::detail::PopFocus;
using pw::cocoa::detail::PushFocus;
using pw::cocoa::detail::ToPixel;
using pw::cocoa::detail::WriteTiff;

namespace {

// Whole pixels for a side, rounded up; 0 when there can be no picture of that side.
int PixelSide(float side) {
  const float whole = std::ceil(side);
  return pw::PageSideFits(whole) ? static_cast<int>(whole) : 0;
}

// A coordinate as a pixel edge, kept just outside the range so that the cast is safe.
int Edge(float value, int limit) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, -1.0f, static_cast<float>(limit) + 1.0f)));
}

// Pages are made and dropped one after another: the pixels of the last one that nobody else
// holds serve the next of the same size, which spares the allocation and its page faults.
QImage& SparePixels() {
  static QImage spare;
  return spare;
}
constexpr qsizetype kMaxSpareBytes = qsizetype{16} << 20;

QImage NewPixels(int width, int height) {
  QImage& spare = SparePixels();
  QImage pixels = spare.size() == QSize(width, height) ? std::exchange(spare, QImage())
                                                       : QImage(width, height, kPixelFormat);
  if (!pixels.isNull()) pixels.fill(Qt::transparent);
  return pixels;
}

// A JPEG by its content (its start-of-image marker), whatever its name, as Qt recognises one.
bool IsJpeg(QFile& file) { return file.peek(2) == QByteArrayLiteral("\xFF\xD8"); }

// A JPEG goes through the bounded decoder of every edition, with its limits on size, memory,
// scans and work; any other picture through Qt's readers, which check the size a picture
// declares against the allocation limit before they allocate. A null image when refused.
QImage ReadPicture(const QString& path) {
  QFile file;
  if (!pw::OpenRegularFile(path, file)) return QImage();
  if (IsJpeg(file)) {
    file.close();
    try {
      return pw::ToQImage(pw::DecodeJpegFile(QFile::encodeName(path).toStdString()));
    } catch (const pw::JpegError&) {
      return QImage();
    }
  }
  QImageReader::setAllocationLimit(NSImage::kMaxPictureMegabytes);
  QImageReader reader(&file);
  return reader.read();
}

}  // namespace

NSImage::NSImage() : pixels_(std::make_unique<Pixels>()) {}

NSImage::NSImage(NSSize size) : size_(size), pixels_(std::make_unique<Pixels>()) {}

NSImage::~NSImage() {
  ForgetImage(this);
  QImage& pixels = pixels_->image;
  if (!pixels.isNull() && pixels.isDetached() && pixels.sizeInBytes() <= kMaxSpareBytes &&
      pixels.format() == kPixelFormat)
    SparePixels() = std::move(pixels);
}

std::shared_ptr<NSImage> NSImage::initWithContentsOfFile(const NSString& path) {
  QImage picture = ReadPicture(pw::cocoa::QStringOf(path));
  if (picture.isNull()) return nullptr;
  auto image = std::make_shared<NSImage>(
      NSMakeSize(static_cast<float>(picture.width()), static_cast<float>(picture.height())));
  image->pixels_->image = std::move(picture).convertToFormat(kPixelFormat);
  if (image->pixels_->image.isNull()) return nullptr;
  return image;
}

void NSImage::lockFocus() {
  const int width = PixelSide(size_.width), height = PixelSide(size_.height);
  if (width == 0 || height == 0) {
    pixels_->image = QImage();
  } else if (pixels_->image.width() != width || pixels_->image.height() != height) {
    pixels_->image = NewPixels(width, height);
  }
  PushFocus(this, pixels_->image.isNull() ? nullptr : &pixels_->image);
}

void NSImage::unlockFocus() { PopFocus(this); }

void NSImage::dissolveToPoint_fraction(NSPoint point, float fraction) const {
  QImage* target = CurrentState().pixels;
  if (!target || pixels_->image.isNull()) return;
  // Far outside any page nothing can show; NaN draws nothing either.
  if (!(std::fabs(point.x) < 1e6f && std::fabs(point.y) < 1e6f) || std::isnan(fraction)) return;
  const QImage source = target == &pixels_->image ? pixels_->image.copy() : pixels_->image;
  const QRectF where(point.x, target->height() - point.y - size_.height, size_.width, size_.height);
  QPainter painter(target);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity(std::clamp(fraction, 0.0f, 1.0f));
  if (where.size() == QSizeF(source.size()))
    painter.drawImage(where.topLeft(), source);
  else
    painter.drawImage(where, source);
}

std::shared_ptr<NSData> NSImage::TIFFRepresentation() const {
  if (pixels_->image.isNull()) return nullptr;
  return std::make_shared<NSData>(pw::cocoa::NSDataFrom(WriteTiff(pixels_->image)));
}

void NSRectFill(NSRect rect) {
  const GraphicsState& state = CurrentState();
  QImage* target = state.pixels;
  if (!target) return;
  const int width = target->width(), height = target->height();
  const int left = std::max(0, Edge(rect.origin.x, width));
  const int right = std::min(width, Edge(rect.origin.x + rect.size.width, width));
  const int top = std::max(0, Edge(height - rect.origin.y - rect.size.height, height));
  const int bottom = std::min(height, Edge(height - rect.origin.y, height));
  if (left >= right || top >= bottom) return;
  const quint32 pixel = ToPixel(state.fill);
  uchar* bits = target->bits();
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<quint32*>(bits + y * target->bytesPerLine());
    std::fill(row + left, row + right, pixel);
  }
}
