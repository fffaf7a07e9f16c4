// Uncompressed TIFF: written for an image's snapshot, read back for a bitmap of it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstddef>

namespace pw::cocoa::detail {

// A little-endian baseline TIFF of the pixels, 8-bit RGBA with associated alpha, one strip:
// the bytes of a premultiplied image as they are, so that nothing is lost.
QByteArray WriteTiff(const QImage& image);

// The first picture of an uncompressed 8-bit RGB or RGBA TIFF (either byte order, any
// strips); a null image for anything else or for data that does not hold what it claims.
// With share, a picture whose rows lie in the data as a QImage wants them (one strip, rows
// 4-byte aligned) is read in place: the image then uses the data, which must outlive it.
QImage ReadTiff(const unsigned char* data, std::size_t size, bool share);

}  // namespace pw::cocoa::detail
