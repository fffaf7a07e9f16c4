/*
 * Decodes image bytes into a picture and encodes that picture as JPEG. The original bytes are kept
 * beside the decoded image, and a flag says whether its alpha channel counts. Turning the flag off
 * changes no pixel: it only makes ColorImage present them as opaque to its callers.
 */
#include "cocoa/bitmap_image_rep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cocoa/qt/qt_access.h"
#include "cocoa/qt/tiff_snapshot.h"
#include "qt/jpeg_image.h"

using pw::cocoa::detail::ReadTiff;

struct NSBitmapImageRep::Picture {
  QImage image;
};

namespace {

QImage ColorImage(const QImage& image, bool alpha) {
  if (alpha || !image.hasAlphaChannel()) return image;
  // The same bytes read as colour and padding: premultiplied channels stay as they are.
  QImage::Format opaque = QImage::Format_RGB32;
  switch (image.format()) {
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      opaque = QImage::Format_RGBX8888;
      break;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return image.convertToFormat(QImage::Format_RGB32);
  }
  // This image borrows the pixels without copying them, so the source image must outlive it. Here
  // the source is the picture of a bitmap that its caller holds.
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), opaque);
}

}  // namespace

NSBitmapImageRep::NSBitmapImageRep(const NSData& data, std::unique_ptr<Picture> picture)
    : data_(data), picture_(std::move(picture)), alpha_(picture_->image.hasAlphaChannel()) {}

// Defined here because destroying picture_ needs the complete Picture type.
NSBitmapImageRep::~NSBitmapImageRep() = default;

QImage pw::cocoa::QtAccess::ColorImage(const NSBitmapImageRep& bitmap) {
  return ::ColorImage(bitmap.picture_->image, bitmap.alpha_);
}

NSInteger NSBitmapImageRep::pixelsWide() const { return picture_->image.width(); }

NSInteger NSBitmapImageRep::pixelsHigh() const { return picture_->image.height(); }

// Alpha can be switched off and on again, but never on for an image without an alpha channel.
void NSBitmapImageRep::setAlpha(bool alpha) { alpha_ = alpha && picture_->image.hasAlphaChannel(); }

std::shared_ptr<NSBitmapImageRep> NSBitmapImageRep::imageRepWithData(const NSData& data) {
  QImage image = ReadTiff(data.bytes(), data.length(), true);
  // TIFF is tried first, then Qt's own readers. Their length is an int, so longer data skips them
  // and ends as nullptr instead of being cut by the cast.
  if (image.isNull() && data.length() <= static_cast<NSUInteger>(std::numeric_limits<int>::max()))
    image = QImage::fromData(data.bytes(), static_cast<int>(data.length()));
  if (image.isNull()) return nullptr;
  return std::shared_ptr<NSBitmapImageRep>(
      new NSBitmapImageRep(data, std::make_unique<Picture>(Picture{std::move(image)})));
}

// Maps 0 to 1 onto quality 1 to 100: 0.5 gives 50, 1.7 is clamped and gives 100, and 0 is raised
// to 1. NaN must be caught first, since clamping would let it through; it gives the default
// quality.
int NSBitmapImageRep::JpegQualityForCompressionFactor(float factor) {
  if (std::isnan(factor)) return pw::JpegSettings{}.quality;
  const long quality = std::lround(std::clamp(factor, 0.0f, 1.0f) * 100.0f);
  return static_cast<int>(std::max(1L, quality));
}

std::shared_ptr<NSData> NSBitmapImageRep::representationUsingType_properties(
    NSBitmapImageFileType type, const NSDictionary& properties) const {
  if (type != NSJPEGFileType) return nullptr;
  const NSNumber* factor = properties.objectForKey<NSNumber>(NSImageCompressionFactor);
  pw::JpegSettings settings;
  settings.floatDct = false;  // libjpeg's default integer DCT
  // A missing factor is passed on as NaN to select that default.
  settings.quality = JpegQualityForCompressionFactor(
      factor ? factor->floatValue() : std::numeric_limits<float>::quiet_NaN());
  try {
    return std::make_shared<NSData>(pw::EncodeJpeg(ColorImage(picture_->image, alpha_), settings));
  } catch (const pw::JpegError&) {
    return nullptr;
  }
}
