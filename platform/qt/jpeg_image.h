// The JPEG codec for Qt images: a QImage encoded where its pixels are, a decoded picture as a
// QImage over the decoder's own pixels.
#pragma once

#include <QImage>
#include <vector>

#include "core/jpeg_codec.h"

namespace pw {

// Encodes an image as EncodeJpeg encodes pixels, its alpha, if any, dropped. 32-bit images
// that are not premultiplied and 24-bit RGB ones are read where they are; any other format is
// converted to 24-bit RGB first.
std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings);

// The decoded picture as a QImage (Format_RGB888) that takes over its pixels, without a copy.
QImage ToQImage(DecodedPixels decoded);

}  // namespace pw
