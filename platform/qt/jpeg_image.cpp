#include "qt/jpeg_image.h"

#include <utility>

namespace pw {

std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings) {
  // 32-bit images are B, G, R, X in memory on this little-endian platform, or R, G, B, X for
  // RGBX8888.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  const auto view = [&settings](const QImage& pixels, PixelFormat format) {
    return EncodeJpeg(PixelView{pixels.constBits(), pixels.width(), pixels.height(),
                                static_cast<std::size_t>(pixels.bytesPerLine()), format},
                      settings);
  };
  switch (image.format()) {
    case QImage::Format_RGB32:
      return view(image, PixelFormat::kBgrx);
    case QImage::Format_RGBX8888:
      return view(image, PixelFormat::kRgbx);
    case QImage::Format_RGB888:
      return view(image, PixelFormat::kRgb);
    default:
      return view(image.convertToFormat(QImage::Format_RGB888), PixelFormat::kRgb);
  }
}

QImage ToQImage(DecodedPixels decoded) {
  unsigned char* pixels = decoded.pixels.release();
  return QImage(
      pixels, decoded.width, decoded.height, static_cast<qsizetype>(decoded.stride),
      QImage::Format_RGB888, [](void* buffer) { delete[] static_cast<unsigned char*>(buffer); },
      pixels);
}

}  // namespace pw
