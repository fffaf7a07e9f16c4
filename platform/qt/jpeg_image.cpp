#include "qt/jpeg_image.h"

namespace pw {

std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings) {
  // A 32-bit pixel is B, G, R, then alpha or padding, in memory on this little-endian platform;
  // R, G, B, then alpha or padding in the 8888 formats. Unless the colour is premultiplied, its
  // bytes are what a conversion to 24-bit RGB would keep, so the encoder skips the fourth byte
  // in place of a converted copy.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  const auto view = [&settings](const QImage& pixels, PixelFormat format) {
    return EncodeJpeg(PixelView{pixels.constBits(), pixels.width(), pixels.height(),
                                static_cast<std::size_t>(pixels.bytesPerLine()), format},
                      settings);
  };
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
      return view(image, PixelFormat::kBgrx);
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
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
