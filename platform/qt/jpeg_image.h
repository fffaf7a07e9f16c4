// The JPEG codec for Qt images: a QImage encoded where its pixels are, a decoded picture as a
// QImage over the decoder's own pixels.
#pragma once

#include <QImage>
#include <vector>

#include "core/jpeg_codec.h"

namespace pw {

// Encodes an image as EncodeJpeg encodes pixels. 32-bit RGB, RGBX8888 and 24-bit RGB images
// are read as they are; any other format is converted to 24-bit RGB first, its alpha, if any,
// dropped.
std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings);

// The decoded picture as a QImage (Format_RGB888) that takes over its pixels, without a copy.
QImage ToQImage(DecodedPixels decoded);

}  // namespace pw
