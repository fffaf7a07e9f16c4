// JPEG encoding and decoding on libjpeg, with an error manager that throws.
#pragma once

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "page_bounds.h"

namespace pw {

// Every libjpeg failure (corrupt, truncated or non-JPEG data, bad parameters) arrives as this.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened for decoding; what() says why, without the file's name.
class JpegOpenError : public JpegError {
 public:
  using JpegError::JpegError;
};

// Encoder parameters beyond libjpeg's defaults.
struct JpegSettings {
  int quality = 75;      // handed to jpeg_set_quality with force-baseline; libjpeg clamps to 1..100
  bool floatDct = true;  // floating-point DCT
};

// Encodes an image as a baseline JFIF 1.01 JPEG (YCbCr, luminance 2x2, chrominance 1x1,
// standard tables, no density unit, aspect 1:1, no restart markers, no comment).
// The image is converted to 24-bit RGB first; its alpha, if any, is dropped.
std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings);

// Decodes a JPEG of any colour model libjpeg reads (grayscale, YCbCr, RGB, CMYK and YCCK)
// into a 24-bit RGB image (QImage::Format_RGB888): its top-left part, at most kMaxPageSide
// on each side. Data that stops early, too many scans, or a file that would need more than
// about 512 MB of decoder memory is refused with a JpegError.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);
// The same for a file, read as it is decoded; a folder, a device or a pipe is refused with a
// JpegOpenError.
QImage DecodeJpegFile(const std::string& path);

}  // namespace pw
