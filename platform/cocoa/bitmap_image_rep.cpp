#include "bitmap_image_rep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "jpeg_codec.h"
#include "tiff_snapshot.h"

std::shared_ptr<NSBitmapImageRep> NSBitmapImageRep::imageRepWithData(const NSData& data) {
  QImage image = cocoa_detail::ReadTiff(data.bytes(), data.length(), true);
  if (image.isNull() && data.length() <= static_cast<NSUInteger>(std::numeric_limits<int>::max()))
    image = QImage::fromData(data.bytes(), static_cast<int>(data.length()));
  if (image.isNull()) return nullptr;
  return std::shared_ptr<NSBitmapImageRep>(new NSBitmapImageRep(data, std::move(image)));
}

QImage NSBitmapImageRep::colorImage() const {
  if (alpha_ || !image_.hasAlphaChannel()) return image_;
  // The same bytes read as colour and padding: premultiplied channels stay as they are.
  QImage::Format opaque = QImage::Format_RGB32;
  switch (image_.format()) {
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      opaque = QImage::Format_RGBX8888;
      break;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return image_.convertToFormat(QImage::Format_RGB32);
  }
  return QImage(image_.constBits(), image_.width(), image_.height(), image_.bytesPerLine(),
                opaque);
}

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
  settings.quality = JpegQualityForCompressionFactor(
      factor ? factor->floatValue() : std::numeric_limits<float>::quiet_NaN());
  try {
    return std::make_shared<NSData>(pw::EncodeJpeg(colorImage(), settings));
  } catch (const pw::JpegError&) {
    return nullptr;
  }
}
